// Bits, masks and other small operations on whole numbers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "engine/math/Color.h"

namespace Extensions {

// 0 for no numbers.
inline int Max(std::span<const int> numbers) {
    return numbers.empty() ? 0 : std::ranges::max(numbers);
}

// Bit numbers count modulo 32.
constexpr uint32_t BitOf(int bit) {
    return uint32_t(1) << (bit & 31);
}
constexpr bool BitIsSet(uint32_t self, int bit) {
    return (self & BitOf(bit)) != 0;
}
constexpr uint32_t BitSet(uint32_t self, int bit, bool flag) {
    return flag ? self | BitOf(bit) : self & ~BitOf(bit);
}

// In a 64-bit mask too, where bit 31 stands for all the bits above it as well.
constexpr bool MaskIsSet(int64_t mask, int bit) {
    return (mask & int32_t(BitOf(bit))) != 0;
}
constexpr void MaskSet(int64_t& mask, int bit, bool val) {
    const int64_t bits = int32_t(BitOf(bit));
    mask = val ? mask | bits : mask & ~bits;
}

constexpr bool ToBool(uint8_t value) {
    return value != 0;
}
constexpr uint8_t ToByte(bool value) {
    return value ? 1 : 0;
}

// Always the same colour for the same number, for telling things apart.
Color AsColor(int n);

}  // namespace Extensions
