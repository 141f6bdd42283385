/*
 * Computes the easing functions from one ease-in formula per family. Eased handles the ends and
 * the plain cases, then splits the enum value into family and form.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Math.h"

namespace {

// The families, in the order of Ease. Each is given by its ease-in; the other two forms are mirrored from it.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

// Four pieces of one parabola. The first rises to 1 at t = 1 / 2.75; the others dip to their `top`
// and meet at 1.
float BounceOut(float t) {
    const auto arc = [t](float middle, float top) { return 7.5625f * (t - middle) * (t - middle) + top; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float EaseIn(Family family, float t) {
    constexpr float OVERSHOOT = 1.70158f;
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * PI / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        // About 0.001 at t = 0, not 0. Eased returns exact values at both ends before it gets
        // here.
        case Family::Expo: return std::exp2(10 * t - 10);
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * PI / 3);
        case Family::Back: return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Unset) ease = Ease::OutQuad;

    // Relies on each family listing In, Out and InOut in that order: OutQuad has index 4, so
    // family 1, Quad, and remainder 1, the Out form.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    switch (index % 3) {
        case 0: return EaseIn(family, t);
        case 1: return 1 - EaseIn(family, 1 - t);
        // Two half-size copies, the second mirrored: InOutQuad gives 0.125 at 0.25 and 0.875 at
        // 0.75.
        default: return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
    }
}
