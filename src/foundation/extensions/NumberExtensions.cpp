/*
 * Gives a number a steady colour by hashing it and spreading the hash over three channels.
 */
#include "foundation/extensions/NumberExtensions.h"

namespace {

// Unsigned arithmetic wraps on overflow, which the mixing relies on.
uint32_t JenkinsHash(uint32_t a) {
    a = (a + 0x7ed55d16) + (a << 12);
    a = (a ^ 0xc761c23c) ^ (a >> 19);
    a = (a + 0x165667b1) + (a << 5);
    a = (a + 0xd3a2646c) ^ (a << 9);
    a = (a + 0xfd7046c5) + (a << 3);
    return (a ^ 0xb55a4f09) ^ (a >> 16);
}

}  // namespace

Color Extensions::AsColor(int n) {
    constexpr float BRIGHTNESS = 0.75f;
    const uint32_t hash = JenkinsHash(n);
    const float r = hash & 0xFF, g = hash >> 8 & 0xFF, b = hash >> 16 & 0xFF;
    const auto [lo, hi] = std::minmax({r, g, b});
    // Equal channels would divide by zero below, so they become red.
    if (lo == hi) return {BRIGHTNESS, 0, 0, 1};
    const float range = hi - lo;
    // Stretches the lowest channel to 0 and the highest to 0.75: 50, 100, 250 become 0, 0.1875,
    // 0.75.
    return {(r - lo) * BRIGHTNESS / range, (g - lo) * BRIGHTNESS / range, (b - lo) * BRIGHTNESS / range, 1};
}
