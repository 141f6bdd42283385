/*
 * Keeps a bundle's bytes and an index over them, and decodes records on demand. Load checks the
 * header and turns each index line into a ConfEntry in _data, while _ids and _strids map ids and
 * alias hashes to positions there. A lookup goes from FindEntry through ResolveEntry to ReadConf,
 * which gets the bytes from ResolveToBin and decodes them. The result is kept in the entry, so
 * even const lookups write to the store.
 */
#include "foundation/config/Configs.h"

#include <fmt/core.h>
#include <lz4.h>

#include <algorithm>
#include <set>

#include "engine/platform/RunScoped.h"
#include "engine/resources/Resources.h"
#include "foundation/crypto/Hash.h"
#include "foundation/extensions/TempBuffer.h"
#include "foundation/log/Error.h"
#include "foundation/log/Log.h"
#include "foundation/records/AutogenBundle.h"
#include "foundation/records/codec/Meta.h"
#include "foundation/records/codec/MsgPackDataReader.h"

namespace {

// One byte of an LZ4 block can stand for at most 255 bytes of output.
constexpr size_t LZ4_MAX_RATIO = 255;
constexpr size_t MAX_RECORD_SIZE = 16 << 20;

struct GeneratedIds {
    uint32_t Next = Configs::MIN_GEN_ID;
};

bool Succeeded(MetaIoError error) {
    return error == MetaIoError::NONE;
}

// The caller makes sure that four bytes are there. Bytes 1, 2, 0, 0 give 513. The last byte is
// widened first, as shifting it by 24 could reach the sign bit of an int.
uint32_t LittleEndianAt(ByteView bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t(bytes[at + 3]) << 24;
}

// The length in front of the block is only a hint: the record is whatever the block decodes to.
ByteView Decompress(ByteView entry, uint32_t id) {
    if (entry.size() > sizeof(uint32_t)) {
        const std::string_view block = AsText(entry.subspan(sizeof(uint32_t)));
        // Keeps a wrong length from asking for a huge buffer: a block of 100 bytes gets 25500 at
        // most.
        const size_t limit = std::min(block.size() * LZ4_MAX_RATIO, MAX_RECORD_SIZE);
        // The stated length is tried first. If the block does not fit or is broken, a second try
        // with the full limit decides.
        for (size_t capacity : {std::min<size_t>(LittleEndianAt(entry, 0), limit), limit}) {
            uint8_t* out = TempBuffer::Get(capacity).data();
            const int size =
                LZ4_decompress_safe(block.data(), reinterpret_cast<char*>(out), int(block.size()), int(capacity));
            if (size >= 0) return {out, size_t(size)};
        }
    }
    throw std::runtime_error(fmt::format("Bad config block {}", id));
}

// The path is a resource path, so it cannot leave the content directory.
ByteView ReadReferencedFile(ByteView path) {
    const std::string content = Resources::ReadFile(AsText(path), "");
    // The file's text dies with this function, so the bytes move to the scratch buffer that the
    // returned view points into.
    ByteBuffer& scratch = TempBuffer::Get(content.size());
    std::ranges::copy(AsBytes(content), scratch.begin());
    return {scratch.data(), content.size()};
}

// Works on a const entry because both fields are mutable. A record that someone else still shares
// lives on; bare pointers to it otherwise dangle.
void Forget(const ConfEntry& entry) {
    entry.conf.reset();
    entry.status = ConfEntry::ST_UNRESOLVED;
}

}  // namespace

const RecordType* ConfEntry::class_type() const {
    return AutogenBundle::id2type(class_id);
}

uint32_t Configs::ID(std::string_view alias) {
    // "@game_levels" is hashed as "game_levels.conf.js". The alias must not be empty, or substr
    // throws. This is not the hash that FindEntry looks aliases up by.
    return Hash::CRC28(std::string(alias.substr(1)) + ".conf.js");
}

uint32_t Configs::GenId() {
    return RunScoped<GeneratedIds>().Next++;
}

bool Configs::Load(ByteView source) {
    _source.assign(source.begin(), source.end());
    // Must come before the reads below: byte 0 is the format, 1 to 4 the version, 5 to 8 the index
    // size.
    if (!Check(source.size() >= HEADER_SIZE, "Header read error: the bundle ends inside its header")) return false;
    const uint32_t indexSize = LittleEndianAt(source, 5);
    Log::Info(fmt::format("Configs format: {}, version: {}, header size:{}", source[0], LittleEndianAt(source, 1),
                          indexSize));
    if (!Check(source[0] == BIN_REGULAR, "Unknown format") ||
        !Check(indexSize <= source.size() - HEADER_SIZE, "Header read error: the bundle ends inside its index")) {
        return false;
    }

    MsgPackDataReader index(source.subspan(HEADER_SIZE, indexSize));
    int32_t count = 0;
    if (!Check(Succeeded(index.BeginContainer()) && Succeeded(index.GetContainerSize(count)), "")) return false;
    Log::Info(fmt::format("Loading configs: {}", count));
    for (int32_t i = 0; i < count; ++i) {
        // A bad entry ends the load, and the entries added before it stay in the store.
        if (!LoadEntry(index, HEADER_SIZE + indexSize)) return false;
    }
    Log::Info("Loading configs done");
    return true;
}

bool Configs::LoadEntry(IDataReader& index, int64_t dataStart) {
    ConfEntry entry;
    uint32_t strid = 0;
    uint32_t offset = 0;
    // The reads follow the order of the fields in the bundle, and the first failure skips the
    // rest. Moving one shifts the meaning of all that come after it.
    const bool complete =
        Check(Succeeded(index.BeginContainer()), "bad array") &&
        Check(Succeeded(index.ReadU32(entry.format)), "bad format") &&
        Check(entry.format <= ConfEntry::FMT_LZ4_REF, fmt::format("Unknown format: {}", entry.format)) &&
        Check(Succeeded(index.ReadU32(entry.id)), "bad id") &&  //
        Check(entry.id != 0, "0 id") &&                         //
        Check(Succeeded(index.ReadU32(strid)), "bad strid") &&
        Check(Succeeded(index.ReadU32(entry.class_id)), "bad classid") &&
        Check(Succeeded(index.ReadU32(offset)), "bad offset") &&
        Check(Succeeded(index.ReadI32(entry.stream_size)), "bad size") &&
        Check(entry.stream_size != 0, fmt::format("0 size for {}", entry.id));
    // Offsets count from the end of the index: with an index of 200 bytes, offset 50 is position
    // 259 in the bundle.
    entry.stream_pos = dataStart + offset;
    if (!complete || !Check(LiesInSource(entry), fmt::format("Entry {} lies outside the bundle", entry.id))) {
        return false;
    }

    // `strid` is the alias's hash; the alias text itself is in the record.
    const AddResult added = Add(entry.id, entry, strid);
    return Check(added == ADDED, fmt::format("Duplicate id: {}({}) {}", entry.id, strid, int32_t(added))) &&
           Succeeded(index.EndContainer());
}

// Throws on a failure only in strict mode, so callers must also handle a false result.
bool Configs::Check(bool condition, std::string_view msg) const {
    if (strict_loading_verification) Error::Verify(condition, msg);
    return condition;
}

bool Configs::LiesInSource(const ConfEntry& ce) const {
    // Subtracting the size avoids an overflowing sum. In 100 bytes, position 90 takes a size of 10
    // but not 11, and a size above 100 makes the right side negative.
    return ce.stream_pos >= 0 && ce.stream_size >= 0 && ce.stream_pos <= std::ssize(_source) - ce.stream_size;
}

// The maps hold positions in _data, so they have to be emptied along with it.
void Configs::Clear() {
    _source = ByteBuffer();
    _data.clear();
    _ids.clear();
    _strids.clear();
}

// A refused entry changes nothing, as both checks come before the first lasting write. A `strid`
// of 0 means no alias, and any number of entries may have that. Entries are not removed one at a
// time, so stored positions stay right.
Configs::AddResult Configs::Add(uint32_t id, ConfEntry ce, uint32_t strid) {
    if (_ids.contains(id)) return ID_TAKEN;
    if (strid != 0 && !_strids.emplace(strid, _data.size()).second) return STRID_TAKEN;
    _ids.emplace(id, _data.size());
    _data.push_back(std::move(ce));
    return ADDED;
}

bool Configs::Replace(uint32_t id, ConfEntry ce) {
    // Without this test, _ids[id] would insert an unknown id at position 0 and overwrite the first
    // entry.
    if (!_ids.contains(id)) return false;
    // The record decoded from the old entry goes with it. ce.id should equal `id`, since ReadConf
    // stamps it on the record and Release finds the entry by it.
    _data[_ids[id]] = std::move(ce);
    return true;
}

const ConfEntry* Configs::FindEntry(std::string_view strid) const {
    // The whole alias is hashed, its leading "@" included.
    const auto found = _strids.find(Hash::CRC32(strid));
    return found == _strids.end() ? nullptr : &_data[found->second];
}

const ConfEntry* Configs::FindEntry(uint32_t id) const {
    const auto found = _ids.find(id);
    return found == _ids.end() ? nullptr : &_data[found->second];
}

const RecordType* Configs::TypeOf(uint32_t id) const {
    const ConfEntry* entry = FindEntry(id);
    return entry ? entry->class_type() : nullptr;
}

void Configs::Foreach(const std::function<void(const ConfEntry&)>& cb) const {
    std::ranges::for_each(_data, cb);
}

int32_t Configs::Resolved() const {
    // Records marked for release still count until the purge.
    return int32_t(std::ranges::count_if(_data, [](const ConfEntry& entry) { return entry.conf != nullptr; }));
}

Configs::List Configs::GetList() const {
    List list;
    std::set<std::string_view> seen;
    for (const ConfEntry& entry : _data) {
        // The alias is in the record, so listing decodes the whole store, and a record that cannot
        // be read throws here.
        const std::string& alias = StrID(entry.id);
        Error::Verify(seen.insert(alias).second, "Duplicate alias: {0}", alias);
        list.emplace_back(alias, entry.class_type());
    }
    return list;
}

void Configs::FailInvalid(std::string_view strid) {
    Error::Verify(false, "Invalid config: {0}", strid);
}
void Configs::FailInvalid(uint32_t id) {
    FailInvalid(std::to_string(id));
}

void Configs::Release(const ConfBase* c) {
    if (const ConfEntry* entry = DecodedEntryOf(c)) Forget(*entry);
}

void Configs::MarkReleased(const ConfBase* c) {
    // The record stays usable until PurgeMarkedToRelease. Looking it up again does not lift the
    // mark, because ResolveEntry sets the status only when it decodes.
    if (const ConfEntry* entry = DecodedEntryOf(c)) entry->status = ConfEntry::ST_MARK_RELEASED;
}

void Configs::PurgeMarkedToRelease() {
    for (const ConfEntry& entry : _data) {
        if (entry.status == ConfEntry::ST_MARK_RELEASED) Forget(entry);
    }
}

// Reads c->id, so `c` must be null or still alive. Null, an unknown id or an undecoded entry gives
// null, which makes releasing them do nothing.
const ConfEntry* Configs::DecodedEntryOf(const ConfBase* c) const {
    const ConfEntry* entry = c ? FindEntry(c->id) : nullptr;
    return entry && entry->conf ? entry : nullptr;
}

const ConfBase* Configs::RecordOf(const ConfEntry* entry) const {
    // The bare pointer outlives the temporary shared_ptr because the entry holds the record too.
    return entry ? ResolveEntry(*entry).get() : nullptr;
}

std::shared_ptr<const ConfBase> Configs::ResolveEntry(const ConfEntry& ce) const {
    if (!ce.conf) {
        ce.conf = ReadConf(ce);
        // After a failed decode the entry stays unresolved, so the next lookup tries again.
        if (ce.conf) ce.status = ConfEntry::ST_RESOLVED;
    }
    return ce.conf;
}

ByteView Configs::ResolveToBin(const ConfEntry& ce) const {
    // Checked again because Add and Replace take entries without looking at their range.
    Error::Verify(LiesInSource(ce), "Entry {0} lies outside the bundle", ce.id);
    const ByteView stored = ByteView(_source).subspan(ce.stream_pos, ce.stream_size);
    switch (ce.format) {
        case ConfEntry::FMT_BIN: return stored;
        case ConfEntry::FMT_LZ4: return Decompress(stored, ce.id);
        case ConfEntry::FMT_FILE_REF: return ReadReferencedFile(stored);
        default: throw std::invalid_argument(fmt::format("Config {} is in a format that has no reader", ce.id));
    }
}

std::shared_ptr<const ConfBase> Configs::ReadConf(const ConfEntry& ce) const {
    const ByteView bytes = ResolveToBin(ce);
    const std::shared_ptr<IMetaStruct> record = AutogenBundle::createById(ce.class_id);
    // Verify is called directly, so an unknown class throws even when strict loading is off; a
    // decoding error below throws only when it is on.
    Error::Verify(record != nullptr);
    const MetaIoError error = Meta::Decode(bytes, *record, AutogenBundle::createById);
    if (!Check(Succeeded(error), fmt::format("Bad config read {} {}", ce.id, ToString(error)))) return nullptr;

    const auto conf = std::dynamic_pointer_cast<ConfBase>(record);
    Error::Verify(conf != nullptr, "Bad config cast {0}", ce.id);
    // The id from the index wins over whatever the encoding held.
    conf->id = ce.id;
    return conf;
}
