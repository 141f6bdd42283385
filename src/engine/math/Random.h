// The game's one seeded random generator.
#pragma once

#include <cstdint>

#include "engine/math/Math.h"

// A small generator that is a plain value: a copy of it is its saved state.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) : _state(seed) {}

    uint32_t Next();
    // From `min` up to, but not including, `max`; `min` when the range is empty.
    int Range(int min, int max);
    // From `min` to `max`, both included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // From 0 to 1, both included.
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

    bool operator==(const RandomGenerator&) const = default;

private:
    uint64_t _state;
};

namespace Random {
// Copy it to save the state, assign to it to restore or seed it. Outside a run there is one too.
RandomGenerator& State();

inline int Range(int min, int max) {
    return State().Range(min, max);
}
inline float Range(float min, float max) {
    return State().Range(min, max);
}
inline float Value() {
    return State().Value();
}
inline Vec2 InsideUnitCircle() {
    return State().InsideUnitCircle();
}
inline Vec3 InsideUnitSphere() {
    return State().InsideUnitSphere();
}
}  // namespace Random
