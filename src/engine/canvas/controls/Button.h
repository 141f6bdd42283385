// Squashes under the finger, springs back, and raises OnClick when released over itself.
#pragma once

#include "engine/canvas/controls/Control.h"

class Button : public Control {
public:
    Event<> OnClick;

    // Raised by every button that is clicked, before its own OnClick: the place for a click sound.
    static Event<>& OnAnyClick();

    Vec2 Squash() const override;

protected:
    void Describe(Fields& fields) override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    virtual void Clicked() { OnClick(); }

private:
    float _squash = 0.08f;
    bool _isPressed = false;
    double _changedAt = -1000;
};
