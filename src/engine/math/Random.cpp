/*
 * Derives every kind of value from Next, so equal states give equal sequences. Random::State hands
 * out the shared generator.
 */
#include "engine/math/Random.h"

#include "engine/platform/RunScoped.h"

// SplitMix64: every seed is a good one.
uint32_t RandomGenerator::Next() {
    uint64_t z = _state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since the distance between two ints may not fit in an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    // Scales the 32 bits down to the span: with a span of 6, a draw of 0x80000000 gives 3.
    return static_cast<int>(min + static_cast<int64_t>(Next() * span >> 32));
}

float RandomGenerator::Value() {
    // Keeps 24 bits, which a float holds exactly, and divides by their highest value so that 1 can
    // come up.
    return static_cast<float>(Next() >> 8) / 0xffffff;
}

Vec2 RandomGenerator::InsideUnitCircle() {
    // Drawing again outside the circle keeps the points evenly spread, but the number of draws
    // varies.
    for (;;) {
        const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomGenerator::InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (SqrMagnitude(point) <= 1) return point;
    }
}

RandomGenerator& Random::State() {
    return RunScoped<RandomGenerator>();
}
