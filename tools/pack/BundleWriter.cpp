/*
 * Builds a config bundle in memory. Records are encoded, compressed where that pays, and appended
 * to one block of data, while an index remembers where each lies. Finish joins header, index and
 * data without changing the writer.
 */
#include "pack/BundleWriter.h"

#include <lz4hc.h>

#include "foundation/crypto/Hash.h"
#include "foundation/extensions/ArrayExtensions.h"
#include "foundation/log/Error.h"
#include "foundation/records/codec/Meta.h"
#include "foundation/records/codec/MsgPackDataWriter.h"

namespace {

constexpr uint32_t VERSION = 1;

// Shifting makes the order independent of the host: 0x01020304 is written as 04 03 02 01.
void AppendLittleEndian(ByteBuffer& bytes, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(uint8_t(value >> shift));
}

ByteBuffer Compress(ByteView plain) {
    // The buffer starts at LZ4's worst case and is cut to what was written. LZ4_compress_HC
    // returns 0 on failure, which leaves the block empty for the check below.
    std::string block(LZ4_compressBound(int(plain.size())), '\0');
    block.resize(
        LZ4_compress_HC(AsText(plain).data(), block.data(), int(plain.size()), int(block.size()), LZ4HC_CLEVEL_MAX));
    Error::Verify(!block.empty(), "A record could not be compressed");
    ByteBuffer entry;
    // An LZ4 block does not state its decompressed size, so that goes in front.
    AppendLittleEndian(entry, uint32_t(plain.size()));
    ArrayExtensions::AddRange(entry, AsBytes(block));
    return entry;
}

}  // namespace

ByteBuffer BundleWriter::Pack(const Configs& store) {
    BundleWriter writer;
    store.Foreach<ConfBase>([&](const ConfBase& record) { writer.Add(record); });
    return writer.Finish();
}

void BundleWriter::Add(const ConfBase& record) {
    const ByteBuffer plain = Meta::Encode(record);
    const ByteBuffer compressed = Compress(plain);
    // The four bytes of the size count too: 100 bytes that pack into 97 make 101, and are stored
    // plain.
    const bool shrinks = compressed.size() < plain.size();
    AddEntry(shrinks ? ConfEntry::FMT_LZ4 : ConfEntry::FMT_BIN, record.id, Hash::CRC32(record.strid), record.CLASS_ID(),
             shrinks ? compressed : plain);
}

void BundleWriter::AddEntry(uint32_t format, uint32_t id, uint32_t strid, uint32_t classId, ByteView stored) {
    // The offset is taken before the data grows, and counts from the start of the data: entries of
    // 10 and 20 bytes get 0 and 10.
    _index.push_back({format, id, strid, classId, uint32_t(_data.size()), int32_t(stored.size())});
    ArrayExtensions::AddRange(_data, stored);
}

ByteBuffer BundleWriter::Finish() const {
    ByteBuffer index;
    MsgPackDataWriter writer(index);
    Meta::ensure(writer.BeginContainer(int32_t(_index.size())));
    for (const IndexEntry& entry : _index) {
        Meta::ensure(writer.BeginContainer(6));
        for (uint32_t value : {entry.Format, entry.Id, entry.StrId, entry.ClassId, entry.Offset}) {
            Meta::ensure(writer.WriteU32(value));
        }
        Meta::ensure(writer.WriteI32(entry.Size));
        Meta::ensure(writer.EndContainer());
    }
    Meta::ensure(writer.EndContainer());

    ByteBuffer bundle{Configs::BIN_REGULAR};
    AppendLittleEndian(bundle, VERSION);
    AppendLittleEndian(bundle, uint32_t(index.size()));
    ArrayExtensions::AddRange(bundle, index);
    ArrayExtensions::AddRange(bundle, _data);
    return bundle;
}
