/*
 * Draws short-lived particles without storing any: each frame works them out afresh from their
 * index, the start time and their age. Play and Stop only note moments on the unscaled clock, and
 * Paint derives from them which indices may be alive.
 */
#include "engine/canvas/CanvasParticles.h"

#include "engine/canvas/paint/BoxStyle.h"
#include "engine/canvas/paint/Painter.h"
#include "engine/math/Saturate.h"

namespace {

// The same numbers for the same particle in every frame, without drawing on the game's random generator.
class Dice {
public:
    explicit Dice(uint32_t seed) : _state(seed * 0x9E3779B9u) {}

    float Roll(Vec2 range = {0, 1}) {
        uint32_t bits = _state += 0x6D2B79F5u;
        bits = (bits ^ bits >> 16) * 0x7FEB352Du;
        bits = (bits ^ bits >> 15) * 0x846CA68Bu;
        return glm::mix(range.x, range.y, static_cast<float>(bits >> 8) / (1 << 24));
    }

private:
    uint32_t _state;
};

}  // namespace

void CanvasParticles::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", _sprite)("colors", _colors)("burst", _burst)("rate", _rate)("lifetime", _lifetime)(
        "speed", _speed)("size", _size)("spin", _spin)("angle", _angle)("gravity", _gravity)("drag", _drag)(
        "playOnEnable", _playOnEnable)("destroyWhenDone", _destroyWhenDone);
}

void CanvasParticles::OnEnable() {
    _startedAt.reset();
    if (_playOnEnable) Play();
}

void CanvasParticles::Update() {
    if (_destroyWhenDone && _startedAt && !IsPlaying()) Object()->Destroy();
}

void CanvasParticles::Play() {
    _startedAt = Time::UnscaledNow();
    // Without a rate there is only the burst, so emission counts as stopped from the start and
    // playing ends after the longest lifetime.
    _stoppedAt = _rate > 0 ? std::nullopt : _startedAt;
}

void CanvasParticles::Stop() {
    if (!_stoppedAt) _stoppedAt = Time::UnscaledNow();
}

bool CanvasParticles::IsPlaying() const {
    return _startedAt && (!_stoppedAt || Time::UnscaledNow() < *_stoppedAt + _lifetime.y);
}

void CanvasParticles::Paint(Painter& painter, const Rect& rect) {
    if (!IsPlaying()) return;
    const double elapsed = Time::UnscaledNow() - *_startedAt;
    // Negative indices keep the burst's seeds apart from those of the stream, which count from 0.
    for (int i = 0; i < _burst; ++i) PaintParticle(painter, rect, -1 - i, static_cast<float>(elapsed));
    if (_rate <= 0) return;
    const double emitting = _stoppedAt ? *_stoppedAt - *_startedAt : elapsed;
    // Starts at the oldest that may still live. At rate 10, a longest lifetime of 2 s and 5 s
    // elapsed, that is 30, born at 3 s; the last is 49.
    for (int i = Saturate<int>(std::max(elapsed - _lifetime.y, 0.0) * _rate); i < emitting * _rate; ++i) {
        PaintParticle(painter, rect, i, static_cast<float>(elapsed - i / static_cast<double>(_rate)));
    }
}

void CanvasParticles::PaintParticle(Painter& painter, const Rect& rect, int index, float age) const {
    // The seed is the same in every frame, and so must be the order of the rolls below, or
    // particles would jump.
    Dice dice(static_cast<uint32_t>(index) + Saturate<uint32_t>(*_startedAt * 1000));
    const float life = age / dice.Roll(_lifetime);
    // Written this way round, it also drops the NaN of age 0 over lifetime 0.
    if (!(life < 1)) return;

    const float heading = glm::radians(dice.Roll(_angle));
    // Under drag the flight tends to 1 / _drag: at 2 it never exceeds half a second's worth.
    const float flight = _drag > 0 ? (1 - std::exp(-_drag * age)) / _drag : age;
    Vec2 position = rect.min + rect.Size() * Vec2{dice.Roll(), dice.Roll()};
    position += Vec2(std::cos(heading), std::sin(heading)) * dice.Roll(_speed) * flight;
    position.y -= _gravity * age * age / 2;

    const float turn = glm::radians(dice.Roll(_spin) * (age + 0.3f));
    // Grows over the first eighth of its life and shrinks over the last third. Divided by _size.y
    // because the shapes below are drawn at that size.
    const float scale = dice.Roll(_size) / _size.y * std::min({life * 8, (1 - life) * 3, 1.f});
    const Vec2 across = Vec2(std::cos(turn), std::sin(turn)) * scale;
    // Without a sprite it tumbles: the factor narrows one side and turns it over when negative.
    const float flutter = _sprite ? 1 : std::cos(age * dice.Roll({6, 14}));
    Color color = _colors.empty() ? GetColor() : _colors[static_cast<size_t>(std::abs(index)) % _colors.size()];
    color.a = Alpha();

    const Painter::Scope scope(painter);
    painter.state.toPixels *= glm::mat3({across, 0}, {Vec2(-across.y, across.x) * flutter, 0}, {position, 1});
    if (_sprite) {
        const Vec2 shape = _sprite.Size() / std::max(_sprite.Size().x, _sprite.Size().y);
        painter.DrawSprite(_sprite, Rect::Around({0, 0}, shape * _size.y), color);
    } else {
        painter.DrawBox({.radius = _size.y / 8}, Rect::Around({0, 0}, {_size.y, _size.y * 0.6f}), color, color);
    }
}
