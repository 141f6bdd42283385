// The config store. Load reads only the bundle's index; a record is decoded when it is first asked for, and then kept.
//
//     const auto& levels = configs.Get<ConfGameLevels>("@game_levels");
//     if (const auto* skill = configs.Find<ConfSkill>(id)) ...
//
// References and pointers stay good until the record is released or the store is cleared. To keep a record beyond that,
// hold what ResolveEntry gives. docs/configs.md has the bundle's layout.
#pragma once

#include <deque>
#include <functional>
#include <type_traits>
#include <unordered_map>

#include "foundation/extensions/ByteView.h"
#include "foundation/records/conf/ConfBase.h"

class IDataReader;

// One line of the bundle's index.
struct ConfEntry {
    enum Format : uint32_t { FMT_BIN, FMT_LZ4, FMT_FILE_REF, FMT_LZ4_REF };
    enum Status : uint8_t { ST_UNRESOLVED, ST_RESOLVED, ST_MARK_RELEASED };

    uint32_t format = FMT_BIN;
    uint32_t id = 0;
    uint32_t class_id = 0;
    int64_t stream_pos = 0;
    int32_t stream_size = 0;
    // Filled by the first lookup.
    mutable std::shared_ptr<const ConfBase> conf;
    mutable Status status = ST_UNRESOLVED;

    // Null for an unknown class id.
    const RecordType* class_type() const;
};

class Configs {
public:
    static constexpr uint8_t BIN_REGULAR = 1;
    static constexpr size_t HEADER_SIZE = 9;
    static constexpr uint32_t MIN_GEN_ID = 0x20000000;

    enum AddResult : int32_t { ADDED, ID_TAKEN, STRID_TAKEN };
    // Each record's alias and type, in index order.
    using List = std::vector<std::pair<std::string, const RecordType*>>;

    // When off, a bad index makes Load return false and a bad record is not found; when on, both throw.
    bool strict_loading_verification = true;

    // The id that an alias has unless its source states another.
    static uint32_t ID(std::string_view alias);
    // A fresh id above all those of the bundle.
    static uint32_t GenId();

    // Adds the bundle's entries to those already here, and keeps a copy of its bytes.
    bool Load(ByteView source);
    void Clear();

    // These throw "Invalid config: ..." when there is no such record, or it is not a T.
    template <class T>
    const T& Get(std::string_view strid) const {
        return *Required(Find<T>(strid), strid);
    }
    template <class T>
    const T& Get(uint32_t id) const {
        return *Required(Find<T>(id), id);
    }
    uint32_t ValidID(std::string_view strid) const { return Required(FindEntry(strid), strid)->id; }
    const std::string& StrID(uint32_t id) const { return Get<ConfBase>(id).strid; }

    // These give null instead.
    template <class T>
    const T* Find(std::string_view strid) const {
        return FindByStrID<T>(strid);
    }
    template <class T>
    const T* Find(uint32_t id) const {
        return FindByID<T>(id);
    }
    template <class T>
    const T* FindByStrID(std::string_view strid) const {
        return dynamic_cast<const T*>(RecordOf(FindEntry(strid)));
    }
    template <class T>
    const T* FindByID(uint32_t id) const {
        return dynamic_cast<const T*>(RecordOf(FindEntry(id)));
    }

    // These decode nothing.
    const ConfEntry* FindEntry(std::string_view strid) const;
    const ConfEntry* FindEntry(uint32_t id) const;
    const RecordType* TypeOf(uint32_t id) const;
    bool EntryExists(uint32_t id) const { return FindEntry(id) != nullptr; }
    template <class T>
    bool EntryExists(uint32_t id, bool exactTypeMatching = false) const {
        const RecordType* type = TypeOf(id);
        return type && (exactTypeMatching ? type == &RecordTypeOf<T>() : type->DerivesFrom(RecordTypeOf<T>()));
    }
    void Foreach(const std::function<void(const ConfEntry&)>& cb) const;

    // Calls `cb(const T&)` for each record that is a T, in index order. A `cb` that returns false stops the walk.
    template <class T, class Callback>
    void Foreach(Callback&& cb) const {
        for (const ConfEntry& entry : _data) {
            const T* record = EntryExists<T>(entry.id) ? Find<T>(entry.id) : nullptr;
            if (!record) continue;
            if constexpr (std::is_void_v<decltype(cb(*record))>) {
                cb(*record);
            } else if (!cb(*record)) {
                return;
            }
        }
    }

    int32_t Count() const { return int32_t(_data.size()); }
    const ConfEntry& operator[](size_t i) const { return _data.at(i); }
    const ConfBase* At(size_t i) const { return RecordOf(&_data.at(i)); }
    int32_t Resolved() const;
    List GetList() const;

    AddResult Add(uint32_t id, ConfEntry ce, uint32_t strid);
    // The alias of the old entry then leads to the new one.
    bool Replace(uint32_t id, ConfEntry ce);
    void Release(const ConfBase* c);
    void MarkReleased(const ConfBase* c);
    void PurgeMarkedToRelease();

    std::shared_ptr<const ConfBase> ResolveEntry(const ConfEntry& ce) const;
    // The record's encoding. It may lie in a TempBuffer, so use it at once.
    ByteView ResolveToBin(const ConfEntry& ce) const;

private:
    template <class T, class Key>
    static const T* Required(const T* found, Key key) {
        if (!found) FailInvalid(key);
        return found;
    }
    static void FailInvalid(std::string_view strid);
    static void FailInvalid(uint32_t id);

    const ConfBase* RecordOf(const ConfEntry* entry) const;
    const ConfEntry* DecodedEntryOf(const ConfBase* c) const;
    bool Check(bool condition, std::string_view msg) const;
    bool LoadEntry(IDataReader& index, int64_t dataStart);
    bool LiesInSource(const ConfEntry& ce) const;
    std::shared_ptr<const ConfBase> ReadConf(const ConfEntry& ce) const;

    ByteBuffer _source;
    std::deque<ConfEntry> _data;
    std::unordered_map<uint32_t, size_t> _ids;
    std::unordered_map<uint32_t, size_t> _strids;
};
