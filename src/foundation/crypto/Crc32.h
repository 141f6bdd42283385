// CRC-32 (IEEE 802.3 unless another polynomial is given), at one go or piece by piece.
#pragma once

#include <array>
#include <iosfwd>

#include "foundation/extensions/ByteView.h"

class Crc32 {
public:
    using Table = std::array<uint32_t, 256>;
    static constexpr uint32_t DefaultPolynomial = 0xEDB88320;
    static constexpr uint32_t DefaultSeed = 0xFFFFFFFF;

    // A stream is taken from its position to its end.
    static uint32_t Compute(ByteView bytes, uint32_t seed = DefaultSeed, uint32_t polynomial = DefaultPolynomial);
    static uint32_t Compute(std::istream& s, uint32_t seed = DefaultSeed, uint32_t polynomial = DefaultPolynomial);

    static Table InitializeTable(uint32_t polynomial);
    // Gives the register as it stands, not complemented.
    static uint32_t CalculateHash(const Table& table, uint32_t seed, ByteView bytes);
    static uint32_t CalculateHash(const Table& table, uint32_t seed, std::istream& s);

    // Numbers go in low byte first.
    static uint32_t BeginHash() { return DefaultSeed; }
    static uint32_t AddHash(uint32_t crc, uint8_t value);
    static uint32_t AddHash(uint32_t crc, int16_t value);
    static uint32_t AddHash(uint32_t crc, uint32_t value);
    static uint32_t FinalizeHash(uint32_t crc) { return ~crc; }
    static std::array<uint8_t, 4> UInt32ToBigEndianBytes(uint32_t value);

    explicit Crc32(uint32_t polynomial = DefaultPolynomial, uint32_t seed = DefaultSeed)
        : _table(InitializeTable(polynomial)), _seed(seed), _hash(seed) {}
    void Initialize() { _hash = _seed; }
    void HashCore(ByteView bytes) { _hash = CalculateHash(_table, _hash, bytes); }
    std::array<uint8_t, 4> HashFinal() const { return UInt32ToBigEndianBytes(~_hash); }

private:
    Table _table;
    uint32_t _seed;
    uint32_t _hash;
};
