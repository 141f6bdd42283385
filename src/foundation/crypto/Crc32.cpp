/*
 * Computes CRC-32 a byte at a time from a table of 256 entries. CalculateHash does the work and
 * passes the raw register along, so a sum can go on across calls; Compute complements it once at
 * the end. The AddHash forms use the default table whatever polynomial an instance holds.
 */
#include "foundation/crypto/Crc32.h"

#include "foundation/extensions/StreamExtensions.h"

namespace {

constexpr Crc32::Table BuildTable(uint32_t polynomial) {
    Crc32::Table table{};
    for (uint32_t i = 0; i < table.size(); ++i) {
        uint32_t entry = i;
        // Each step shifts out one bit and applies the polynomial if that bit was 1. Entry 0x80
        // shifts down to 1 in seven steps, and the eighth makes it the polynomial itself.
        for (int bit = 0; bit < 8; ++bit) entry = entry & 1 ? entry >> 1 ^ polynomial : entry >> 1;
        table[i] = entry;
    }
    return table;
}

constexpr Crc32::Table defaultTable = BuildTable(Crc32::DefaultPolynomial);

uint32_t AddLowBytes(uint32_t crc, uint32_t value, size_t count) {
    // Shifts fix the byte order on any machine. A negative int16_t arrives sign-extended, but its
    // count of 2 leaves the extra bytes out: -2 goes in as FE FF.
    const uint8_t bytes[] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
    return Crc32::CalculateHash(defaultTable, crc, {bytes, count});
}

}  // namespace

uint32_t Crc32::Compute(ByteView bytes, uint32_t seed, uint32_t polynomial) {
    return ~CalculateHash(InitializeTable(polynomial), seed, bytes);
}

uint32_t Crc32::Compute(std::istream& s, uint32_t seed, uint32_t polynomial) {
    return ~CalculateHash(InitializeTable(polynomial), seed, s);
}

Crc32::Table Crc32::InitializeTable(uint32_t polynomial) {
    return polynomial == DefaultPolynomial ? defaultTable : BuildTable(polynomial);
}

uint32_t Crc32::CalculateHash(const Table& table, uint32_t seed, ByteView bytes) {
    for (uint8_t byte : bytes) seed = table[(seed ^ byte) & 0xFF] ^ seed >> 8;
    return seed;
}

uint32_t Crc32::CalculateHash(const Table& table, uint32_t seed, std::istream& s) {
    // The register carries over from chunk to chunk, so the chunk size does not affect the result.
    Extensions::ForEachChunk(s, [&](ByteView chunk) { seed = CalculateHash(table, seed, chunk); });
    return seed;
}

uint32_t Crc32::AddHash(uint32_t crc, uint8_t value) {
    return AddLowBytes(crc, value, 1);
}
uint32_t Crc32::AddHash(uint32_t crc, int16_t value) {
    return AddLowBytes(crc, value, 2);
}
uint32_t Crc32::AddHash(uint32_t crc, uint32_t value) {
    return AddLowBytes(crc, value, 4);
}

std::array<uint8_t, 4> Crc32::UInt32ToBigEndianBytes(uint32_t value) {
    return {uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)};
}
