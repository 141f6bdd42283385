// Arithmetic that stops at the ends of an integer's range where C++ would wrap or be undefined.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

// Truncates towards zero; NaN gives 0.
template <std::integral To, std::floating_point From>
constexpr To Saturate(From value) {
    using Limits = std::numeric_limits<To>;
    // Only NaN differs from itself, and casting it to an integer would be undefined.
    if (value != value) return 0;
    if (value <= static_cast<From>(Limits::min())) return Limits::min();
    // The limit may round up on conversion: the highest int becomes 2147483648 as a float. A value
    // equal to that no longer fits, so it must not reach the cast.
    if (value >= static_cast<From>(Limits::max())) return Limits::max();
    return static_cast<To>(value);
}

template <std::integral To, std::integral From>
constexpr To Saturate(From value) {
    using Limits = std::numeric_limits<To>;
    // Compares true values whatever the signs of the types, so -1 becomes 0 for an unsigned
    // target.
    if (std::cmp_less(value, Limits::min())) return Limits::min();
    if (std::cmp_greater(value, Limits::max())) return Limits::max();
    return static_cast<To>(value);
}

// `b` takes its type from `a`, so a plain literal can be added to any integer type.
template <std::integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // The sign of `b` tells which end was passed: 100 + 100 in int8_t gives 127.
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T SaturatingSub(T a, std::type_identity_t<T> b) {
    T difference;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    // Taking away a positive number can only pass the low end: 5 - 10 in uint8_t gives 0.
    return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::integral T>
constexpr T SaturatingMul(T a, std::type_identity_t<T> b) {
    T product;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    // Neither factor can be 0 after an overflow, so like signs mean the high end and unlike the
    // low: -100 * 2 in int8_t gives -128.
    return (a > 0) == (b > 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return Saturate<int>(std::nearbyint(value));
}
inline int CeilToInt(double value) {
    return Saturate<int>(std::ceil(value));
}
