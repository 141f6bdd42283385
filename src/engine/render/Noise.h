// Repeatable random numbers for looks alone. They leave the game's generator untouched, so that a change of art never
// changes how a seeded game plays.
#pragma once

#include <bit>
#include <cstdint>

#include "engine/math/Math.h"

class Noise {
public:
    explicit Noise(std::uint32_t seed) : _state(seed) {}

    static std::uint32_t Mix(std::uint32_t seed, std::uint32_t value) {
        std::uint32_t bits = seed * 0x2c1b3c6du + value + 0x9e3779b9u;
        bits = (bits ^ (bits >> 16)) * 0x85ebca6bu;
        bits = (bits ^ (bits >> 13)) * 0xc2b2ae35u;
        return bits ^ (bits >> 16);
    }

    // Places within a thousandth of a unit of each other give the same seed.
    static std::uint32_t Mix(std::uint32_t seed, Vec3 place) {
        for (int axis = 0; axis < 3; ++axis) {
            seed = Mix(seed, std::bit_cast<std::uint32_t>(std::round(place[axis] * 1000) + 0.0f));
        }
        return seed;
    }

    float Value() {
        _state = Mix(_state, 1u);
        return static_cast<float>(_state >> 8) / (1 << 24);
    }
    float Signed() { return Value() * 2 - 1; }
    float Between(Vec2 range) { return range.x + (range.y - range.x) * Value(); }
    Vec3 InCube() { return Vec3{Signed(), Signed(), Signed()}; }

private:
    std::uint32_t _state;
};
