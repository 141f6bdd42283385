// The record encoding. Each Sync reads or writes one field, as the context says: a scalar is one value, a list or a
// record is an array, and a polymorphic field is an array that begins with a class id. Failures throw MetaException.
#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <typeinfo>

#include "foundation/records/codec/MetaIo.h"

class Meta {
public:
    using LogCb = std::function<void(std::string_view)>;
    using Texts = std::vector<std::string>;

    // What a host may plug in. The game listens to none of the messages and sets none of the translators.
    struct HostHooks {
        LogCb LogError = DefaultLog;
        LogCb LogWarn = DefaultLog;
        LogCb LogDebug = DefaultLog;
        std::function<std::string(const std::string&)> L_T;
        std::function<std::string(const Texts&)> L_FromList;
        std::function<std::string(const Texts&, double count)> L_Pluralize;
        std::function<bool(const Texts&, const std::string& marker)> L_IsPlural;
    };
    static HostHooks& Hooks();
    static void DefaultLog(std::string_view) {}

    // A whole record to its bytes and back. Decode never throws; a record that failed is partly filled.
    static ByteBuffer Encode(const IMetaStruct& record);
    static MetaIoError Decode(ByteView bytes, IMetaStruct& record, RecordFactory factory);
    // Syncs a whole record and turns any exception into a code.
    static MetaIoError SyncSafe(const MetaSyncContext& ctx, IMetaStruct& v, MetaSyncFieldOpts opts = {});

    static void Sync(const MetaSyncContext& ctx, int8_t& v, MetaSyncFieldOpts opts = {});
    static void Sync(const MetaSyncContext& ctx, uint8_t& v, MetaSyncFieldOpts opts = {});
    static void Sync(const MetaSyncContext& ctx, int16_t& v, MetaSyncFieldOpts opts = {});
    static void Sync(const MetaSyncContext& ctx, uint16_t& v, MetaSyncFieldOpts opts = {});
    static void Sync(const MetaSyncContext& ctx, int32_t& v, MetaSyncFieldOpts opts = {});
    static void Sync(const MetaSyncContext& ctx, uint32_t& v, MetaSyncFieldOpts opts = {});
    static void Sync(const MetaSyncContext& ctx, int64_t& v, MetaSyncFieldOpts opts = {});
    static void Sync(const MetaSyncContext& ctx, uint64_t& v, MetaSyncFieldOpts opts = {});
    static void Sync(const MetaSyncContext& ctx, bool& v, MetaSyncFieldOpts opts = {});
    static void Sync(const MetaSyncContext& ctx, float& v, MetaSyncFieldOpts opts = {});
    static void Sync(const MetaSyncContext& ctx, double& v, MetaSyncFieldOpts opts = {});
    static void Sync(const MetaSyncContext& ctx, std::string& v, MetaSyncFieldOpts opts = {});
    // One raw value, not a list.
    static void Sync(const MetaSyncContext& ctx, ByteBuffer& v, MetaSyncFieldOpts opts = {});
    static void Sync(const MetaSyncContext& ctx, IMetaStruct& v, MetaSyncFieldOpts opts = {});

    // Any stored number is kept, named or not.
    template <class Enum>
    requires std::is_enum_v<Enum>
    static void Sync(const MetaSyncContext& ctx, Enum& v, MetaSyncFieldOpts opts = {}) {
        auto number = int32_t(v);
        Sync(ctx, number, opts);
        if (ctx.is_read) v = Enum(number);
    }

    // Throws std::bad_cast for a stored record that is not a T.
    template <class T>
    static void Sync(const MetaSyncContext& ctx, std::shared_ptr<T>& v, MetaSyncFieldOpts opts = {}) {
        const std::shared_ptr<IMetaStruct> record = SyncGeneric(ctx, v, opts);
        if (!ctx.CanReadField(opts)) return;
        auto typed = std::dynamic_pointer_cast<T>(record);
        if (!typed) throw std::bad_cast();
        v = std::move(typed);
    }

    template <class T>
    static void Sync(const MetaSyncContext& ctx, std::vector<T>& list, MetaSyncFieldOpts opts = {}) {
        const int32_t count = SyncBeginListGetSize(ctx, list.size(), opts);
        if (count < 0) return;
        if (ctx.is_read) list.clear();
        for (int32_t i = 0; i < count; ++i) {
            // The list grows only as elements really arrive, whatever the stored count claims.
            if (ctx.is_read) list.emplace_back();
            SyncElement(ctx, list[i]);
        }
        SyncEndList(ctx);
    }

    // Gives the record that was read, or else `v`. It is never optional.
    static std::shared_ptr<IMetaStruct> SyncGeneric(const MetaSyncContext& ctx, std::shared_ptr<IMetaStruct> v,
                                                    MetaSyncFieldOpts opts = {});
    // Opens a list and gives its length, or -1 when the list is to be left alone.
    static int32_t SyncBeginListGetSize(const MetaSyncContext& ctx, size_t size, MetaSyncFieldOpts opts);
    static void SyncEndList(const MetaSyncContext& ctx);

    static void ensure(MetaIoError err);
    static bool canSkipOptionalRead(MetaIoError err, MetaSyncFieldOpts opts);
    static MetaIoError checkRead(MetaIoError err, MetaSyncFieldOpts opts);
    static int32_t getWriteFieldsCount(const MetaSyncContext& ctx, const IMetaStruct& record);

    static std::string I18NPick(const std::string& rawVal, const Texts& listVal, const std::string& pluralMarker,
                                double pluralizeForN);

private:
    template <class T>
    static void SyncElement(const MetaSyncContext& ctx, T& element) {
        Sync(ctx, element);
    }
    static void SyncElement(const MetaSyncContext& ctx, std::vector<bool>::reference element);
};
