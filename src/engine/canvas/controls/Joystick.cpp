/*
 * Pointer events set the direction and whether the stick is held; Update then moves the knob and
 * the ring to match. The direction is therefore current as soon as an event is handled, while the
 * picture eases after it on release. Follow and Update measure the same reach, so the knob stays
 * under the finger until it meets the ring.
 */
#include "engine/canvas/controls/Joystick.h"

#include "engine/canvas/RectTransform.h"

namespace {
// Of the knob's way home and the ring's swell, per second.
constexpr float RETURN_RATE = 18;
}  // namespace

void Joystick::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("knob", _knob)("ring", _ring)("pressedScale", _pressedScale);
}

void Joystick::PlayReleaseTransitions() {
    // Raises no OnUp. If called during a press, it also ends the hold: later drags are ignored and
    // the real release stays silent.
    _isHeld = false;
    _direction = Vec2(0);
}

void Joystick::OnDisable() {
    PlayReleaseTransitions();
    // Disabling skips the easing and puts knob and ring at rest at once.
    _swell = 0;
    if (_knob) _knob->SetAnchoredPosition(Vec2(0));
    if (_ring) _ring->Object()->SetLocalScale(Vec3(1));
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (!IsInteractable()) return;
    _isHeld = true;
    // Done before OnDown, so that listeners already read the new direction.
    Follow(event);
    OnDown();
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (_isHeld) Follow(event);
}

void Joystick::OnPointerUp(const PointerEvent&) {
    if (!_isHeld) return;
    PlayReleaseTransitions();
    OnUp();
}

void Joystick::Follow(const PointerEvent& event) {
    RectTransform& ring = *RectTransform::Of(_ring ? _ring->Object() : Object());
    const float reach = (ring.LocalRect().Size().x - (_knob ? _knob->LocalRect().Size().x : 0)) / 2;
    // A knob as wide as the ring has no room to move; leaving here also avoids dividing by zero.
    if (reach <= 0) return;
    const Vec2 offset = ring.ScreenToLocal(event.position) - ring.LocalRect().Center();
    const float length = glm::length(offset);
    // A ring of 200 and a knob of 80 give a reach of 60: a finger 30 away gives a length of 0.5,
    // one 90 away is cut to 1.
    _direction = length > reach ? offset / length : offset / reach;
}

void Joystick::Update() {
    // The exponential makes the easing independent of the frame rate; at 60 frames a second a step
    // covers about 26% of what is left.
    const float step = 1 - std::exp(-RETURN_RATE * Time::UnscaledDelta());
    _swell += ((_isHeld ? 1.f : 0.f) - _swell) * step;
    if (_ring) _ring->Object()->SetLocalScale(Vec3(1 + _pressedScale * _swell));
    if (!_knob) return;
    RectTransform& ring = *RectTransform::Of(_ring ? _ring->Object() : Object());
    const float reach = (ring.LocalRect().Size().x - _knob->LocalRect().Size().x) / 2;
    const Vec2 goal = _direction * std::max(reach, 0.f);
    const Vec2 at = _knob->AnchoredPosition();
    // Exactly on the goal while held, so the knob never lags behind the finger.
    _knob->SetAnchoredPosition(_isHeld ? goal : at + (goal - at) * step);
}
