/*
 * Draws the graphic again as light, clipped to two slanted bands whose place follows from the
 * unscaled clock alone. Play only sets where the cycle starts; Paint works out the rest on each
 * call and changes nothing here.
 */
#include "engine/canvas/Shine.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/paint/Painter.h"

void Shine::Describe(Fields& fields) {
    fields("playing", _isPlaying)("duration", _duration)("pause", _pause);
}

void Shine::Play() {
    // A shine that is already playing keeps its phase.
    if (!std::exchange(_isPlaying, true)) _startedAt = Time::UnscaledNow();
}

void Shine::Paint(Painter& painter, Graphic& graphic, const Rect& rect) const {
    const auto progress =
        static_cast<float>(std::fmod(Time::UnscaledNow() - _startedAt, _duration + _pause)) / _duration;
    // With the default times, 1 s into the 2 s cycle gives 1 / 0.7 = 1.43, which is the pause. If
    // both times are 0, fmod gives NaN, which the negated test turns away as well.
    if (!_isPlaying || !IsEnabled() || !(progress < 1)) return;

    constexpr Vec2 TRAVEL{0.88f, -0.47f};
    const float breadth = std::min(rect.Size().x, rect.Size().y) * 0.3f;
    // The extra two breadths put both bands outside the rectangle at either end of the sweep.
    const float reach = glm::dot(glm::abs(TRAVEL), rect.Size()) / 2 + 2 * breadth;
    const Vec2 middle = rect.Center() + TRAVEL * glm::mix(-reach, reach, progress);
    // A broad band and a thin one behind it.
    for (const Vec2 band : {Vec2(0, 1), Vec2(-0.55f, -0.25f)}) {
        const Painter::Scope scope(painter);
        painter.state.asLight = true;
        painter.state.alpha *= 0.28f;
        painter.Cut(middle + TRAVEL * breadth * band.x, TRAVEL);
        painter.Cut(middle + TRAVEL * breadth * band.y, -TRAVEL);
        graphic.Paint(painter, rect);
    }
}
