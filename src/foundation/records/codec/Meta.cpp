#include "foundation/records/codec/Meta.h"

#include <fmt/core.h>

#include "engine/platform/RunScoped.h"
#include "foundation/records/codec/MsgPackDataReader.h"
#include "foundation/records/codec/MsgPackDataWriter.h"

namespace {

template <auto Read, auto Write, class T>
void SyncScalar(const MetaSyncContext& ctx, T& v, MetaSyncFieldOpts opts) {
    if (ctx.CanReadField(opts)) Meta::ensure(Meta::checkRead((ctx.reader->*Read)(v), opts));
    if (ctx.CanWriteField(opts)) Meta::ensure((ctx.writer->*Write)(v));
}

// False when the array is optional and is not there.
bool BeginRead(const MetaSyncContext& ctx, MetaSyncFieldOpts opts, std::string_view skipMessage) {
    const MetaIoError error = ctx.reader->BeginContainer();
    if (Meta::canSkipOptionalRead(error, opts)) {
        Meta::Hooks().LogWarn(skipMessage);
        return false;
    }
    Meta::ensure(error);
    return true;
}

void FinishRead(const MetaSyncContext& ctx, IMetaStruct& record) {
    record.reset();
    record.syncFields(ctx);
    Meta::ensure(ctx.reader->EndContainer());
}

std::unique_ptr<IMetaStruct> ReadGeneric(const MetaSyncContext& ctx) {
    Meta::ensure(ctx.reader->BeginContainer());
    uint32_t classId = 0;
    Meta::ensure(ctx.reader->ReadU32(classId));
    std::unique_ptr<IMetaStruct> record = ctx.factory ? ctx.factory(classId) : nullptr;
    if (!record) {
        Meta::Hooks().LogError(fmt::format("Could not create struct: {}", classId));
        throw MetaException(MetaIoError::TYPE_DONT_MATCH);
    }
    FinishRead(ctx, *record);
    return record;
}

void WriteGeneric(const MetaSyncContext& ctx, IMetaStruct* record) {
    if (!record) throw std::invalid_argument("A polymorphic field holds no record");
    Meta::ensure(ctx.writer->BeginContainer(record->getFieldsCount() + 1));
    Meta::ensure(ctx.writer->WriteU32(record->CLASS_ID()));
    record->syncFields(ctx);
    Meta::ensure(ctx.writer->EndContainer());
}

}  // namespace

Meta::HostHooks& Meta::Hooks() {
    return RunScoped<HostHooks>();
}

ByteBuffer Meta::Encode(const IMetaStruct& record) {
    ByteBuffer bytes;
    MsgPackDataWriter writer(bytes);
    Sync(MetaSyncContext::NewForWrite(writer), const_cast<IMetaStruct&>(record));  // writing changes nothing
    return bytes;
}

MetaIoError Meta::Decode(ByteView bytes, IMetaStruct& record, RecordFactory factory) {
    MsgPackDataReader reader(bytes);
    return SyncSafe(MetaSyncContext::NewForRead(factory, reader), record);
}

MetaIoError Meta::SyncSafe(const MetaSyncContext& ctx, IMetaStruct& v, MetaSyncFieldOpts opts) {
    try {
        Sync(ctx, v, opts);
        return MetaIoError::NONE;
    } catch (const MetaException& e) {
        Hooks().LogError(e.what());
        return e.err;
    } catch (const std::exception& e) {
        Hooks().LogError(e.what());
        return MetaIoError::GENERIC;
    }
}

void Meta::Sync(const MetaSyncContext& ctx, int8_t& v, MetaSyncFieldOpts opts) {
    SyncScalar<&IDataReader::ReadI8, &IDataWriter::WriteI8>(ctx, v, opts);
}

void Meta::Sync(const MetaSyncContext& ctx, uint8_t& v, MetaSyncFieldOpts opts) {
    SyncScalar<&IDataReader::ReadU8, &IDataWriter::WriteU8>(ctx, v, opts);
}

void Meta::Sync(const MetaSyncContext& ctx, int16_t& v, MetaSyncFieldOpts opts) {
    SyncScalar<&IDataReader::ReadI16, &IDataWriter::WriteI16>(ctx, v, opts);
}

void Meta::Sync(const MetaSyncContext& ctx, uint16_t& v, MetaSyncFieldOpts opts) {
    SyncScalar<&IDataReader::ReadU16, &IDataWriter::WriteU16>(ctx, v, opts);
}

void Meta::Sync(const MetaSyncContext& ctx, int32_t& v, MetaSyncFieldOpts opts) {
    SyncScalar<&IDataReader::ReadI32, &IDataWriter::WriteI32>(ctx, v, opts);
}

void Meta::Sync(const MetaSyncContext& ctx, uint32_t& v, MetaSyncFieldOpts opts) {
    SyncScalar<&IDataReader::ReadU32, &IDataWriter::WriteU32>(ctx, v, opts);
}

void Meta::Sync(const MetaSyncContext& ctx, int64_t& v, MetaSyncFieldOpts opts) {
    SyncScalar<&IDataReader::ReadI64, &IDataWriter::WriteI64>(ctx, v, opts);
}

void Meta::Sync(const MetaSyncContext& ctx, uint64_t& v, MetaSyncFieldOpts opts) {
    SyncScalar<&IDataReader::ReadU64, &IDataWriter::WriteU64>(ctx, v, opts);
}

void Meta::Sync(const MetaSyncContext& ctx, bool& v, MetaSyncFieldOpts opts) {
    SyncScalar<&IDataReader::ReadBool, &IDataWriter::WriteBool>(ctx, v, opts);
}

void Meta::Sync(const MetaSyncContext& ctx, float& v, MetaSyncFieldOpts opts) {
    SyncScalar<&IDataReader::ReadFloat, &IDataWriter::WriteFloat>(ctx, v, opts);
}

void Meta::Sync(const MetaSyncContext& ctx, double& v, MetaSyncFieldOpts opts) {
    SyncScalar<&IDataReader::ReadDouble, &IDataWriter::WriteDouble>(ctx, v, opts);
}

void Meta::Sync(const MetaSyncContext& ctx, std::string& v, MetaSyncFieldOpts opts) {
    SyncScalar<&IDataReader::ReadString, &IDataWriter::WriteString>(ctx, v, opts);
}

void Meta::Sync(const MetaSyncContext& ctx, ByteBuffer& v, MetaSyncFieldOpts opts) {
    if (ctx.CanReadField(opts)) {
        auto length = int32_t(v.size());
        ensure(checkRead(ctx.reader->ReadRaw(v, length), opts));
        v.resize(length);
    }
    if (ctx.CanWriteField(opts)) ensure(ctx.writer->WriteRaw(v));
}

void Meta::Sync(const MetaSyncContext& ctx, IMetaStruct& v, MetaSyncFieldOpts opts) {
    if (ctx.CanReadField(opts) && BeginRead(ctx, opts, "Skipping optional struct field")) FinishRead(ctx, v);
    if (ctx.CanWriteField(opts)) {
        ensure(ctx.writer->BeginContainer(getWriteFieldsCount(ctx, v)));
        v.syncFields(ctx);
        ensure(ctx.writer->EndContainer());
    }
}

void Meta::SyncElement(const MetaSyncContext& ctx, std::vector<bool>::reference element) {
    bool value = element;
    Sync(ctx, value);
    if (ctx.is_read) element = value;
}

std::shared_ptr<IMetaStruct> Meta::SyncGeneric(const MetaSyncContext& ctx, std::shared_ptr<IMetaStruct> v,
                                               MetaSyncFieldOpts opts) {
    if (ctx.CanReadField(opts)) return ReadGeneric(ctx);
    if (ctx.CanWriteField(opts)) WriteGeneric(ctx, v.get());
    return v;
}

int32_t Meta::SyncBeginListGetSize(const MetaSyncContext& ctx, size_t size, MetaSyncFieldOpts opts) {
    int32_t count = -1;
    if (ctx.CanReadField(opts) && BeginRead(ctx, opts, "Skipping optional array field")) {
        ensure(ctx.reader->GetContainerSize(count));
    }
    if (ctx.CanWriteField(opts)) {
        count = int32_t(size);
        ensure(ctx.writer->BeginContainer(count));
    }
    return count;
}

void Meta::SyncEndList(const MetaSyncContext& ctx) {
    ensure(ctx.is_read ? ctx.reader->EndContainer() : ctx.writer->EndContainer());
}

void Meta::ensure(MetaIoError err) {
    if (err != MetaIoError::NONE) throw MetaException(err);
}

bool Meta::canSkipOptionalRead(MetaIoError err, MetaSyncFieldOpts opts) {
    return err != MetaIoError::NONE && HasOption(opts, MetaSyncFieldOpts::SKIP_OPTIONAL);
}

MetaIoError Meta::checkRead(MetaIoError err, MetaSyncFieldOpts opts) {
    if (!canSkipOptionalRead(err, opts)) return err;
    Hooks().LogWarn("Skipping optional field");
    return MetaIoError::NONE;
}

int32_t Meta::getWriteFieldsCount(const MetaSyncContext& ctx, const IMetaStruct& record) {
    return ctx.IsMaskUsed() ? record.getWritableFieldsCount() : record.getFieldsCount();
}

std::string Meta::I18NPick(const std::string& rawVal, const Texts& listVal, const std::string& pluralMarker,
                           double pluralizeForN) {
    const HostHooks& hooks = Hooks();
    if (!rawVal.empty()) return hooks.L_T(rawVal);
    if (hooks.L_IsPlural(listVal, pluralMarker)) return hooks.L_Pluralize(listVal, pluralizeForN);
    return hooks.L_FromList(listVal);
}
