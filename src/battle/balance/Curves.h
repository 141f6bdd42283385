// The shapes that several balance formulas share. Everything is in 32-bit floats, so prices match on every machine.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/math/Saturate.h"

namespace Curves {

inline float Growth(float rate, uint32_t level) {
    return std::pow(rate, static_cast<float>(level));
}

// Prices that round up stop at the largest 32-bit integer.
inline uint64_t CeilPrice(float price) {
    return static_cast<uint64_t>(Saturate<int32_t>(std::ceil(price)));
}

// Past this level the boss's health and the tanks' price leave their exponential curves, and experience gets dearer.
constexpr uint32_t LAST_EARLY_LEVEL = 25;

inline float LateGame(uint32_t level) {
    return std::pow(static_cast<float>(level - LAST_EARLY_LEVEL), 1.5f) * 1e8f + 1e9f;
}

// The experience threshold after the first four, which are set by hand.
inline float Experience(uint32_t index, float lateRate) {
    const float exp = std::pow(static_cast<float>(index), 2.5f) + 10;
    return index <= LAST_EARLY_LEVEL ? exp : exp * Growth(lateRate, index - LAST_EARLY_LEVEL);
}

// The experience level that `exp` has reached: how many of the rising thresholds it has passed, meeting a threshold
// counting as passing it where `inclusive`. A threshold too large for a float is out of reach, so the search ends for
// any amount, however large, infinite or no number at all.
template <class Threshold>
int LevelReached(float exp, Threshold threshold, bool inclusive) {
    const auto passed = [&](uint32_t level) {
        const float at = threshold(level);
        return std::isfinite(at) && (inclusive ? at <= exp : at < exp);
    };
    constexpr uint32_t TOP = std::numeric_limits<int>::max();
    // Every level below `low` is passed, and `high` is not.
    uint32_t low = 0;
    uint32_t high = 1;
    while (high < TOP && passed(high)) {
        low = high + 1;
        high = high > TOP / 2 ? TOP : high * 2;
    }
    while (low < high) {
        const uint32_t middle = low + (high - low) / 2;
        if (passed(middle))
            low = middle + 1;
        else
            high = middle;
    }
    return static_cast<int>(low);
}

}  // namespace Curves
