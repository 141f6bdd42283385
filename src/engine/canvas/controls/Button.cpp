/*
 * Stores only whether it is pressed and when that last changed; Squash derives the scale from
 * these whenever it is asked, so no update per frame is needed. A click raises the shared event,
 * then calls Clicked, which derived classes override to act before OnClick.
 */
#include "engine/canvas/controls/Button.h"

#include "engine/platform/RunScoped.h"

namespace {

constexpr float PRESS_TIME = 0.06f;
constexpr float SPRING_TIME = 0.4f;

struct AnyButton {
    Event<> onClick;
};

}  // namespace

Event<>& Button::OnAnyClick() {
    return RunScoped<AnyButton>().onClick;
}

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("squash", _squash);
}

Vec2 Button::Squash() const {
    const auto age = static_cast<float>(Time::UnscaledNow() - _changedAt);
    if (!_isPressed && age >= SPRING_TIME) return {1, 1};
    // Grows evenly during a press; after it, a fading cosine starts at full depth and swings below
    // 0, which stretches the button past its size. Full depth with a squash of 0.08 gives a scale
    // of {0.956, 0.92}.
    const float depth = _isPressed ? std::min(age / PRESS_TIME, 1.f) : std::exp(-11 * age) * std::cos(26 * age);
    return 1.f - Vec2(0.55f, 1) * _squash * depth;
}

void Button::OnDisable() {
    _isPressed = false;
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    _isPressed = true;
    _changedAt = Time::UnscaledNow();
}

void Button::OnPointerUp(const PointerEvent&) {
    // A release with no accepted press before it starts no spring.
    if (std::exchange(_isPressed, false)) _changedAt = Time::UnscaledNow();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    OnAnyClick()();
    Clicked();
}
