// A stick for the thumb: the knob follows the finger inside its ring and springs back to the middle on release.
#pragma once

#include "engine/canvas/controls/Control.h"

class RectTransform;

class Joystick : public Control {
public:
    Event<> OnDown;
    Event<> OnUp;

    // Where the knob points, with a length from 0 in the middle to 1 on the ring.
    Vec2 Direction() const { return _direction; }
    bool IsHeld() const { return _isHeld; }
    // Sends the knob home and lets the ring settle, as a release does.
    void PlayReleaseTransitions();

protected:
    void Describe(Fields& fields) override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool KeepsDrag() const override { return IsInteractable(); }

private:
    void Follow(const PointerEvent& event);

    // Moves inside the ring, whose radius is half the ring's width less half the knob's.
    Ref<RectTransform> _knob;
    Ref<RectTransform> _ring;
    // The ring swells by this share while it is held.
    float _pressedScale = 0.08f;
    Vec2 _direction{0};
    bool _isHeld = false;
    float _swell = 0;
};
