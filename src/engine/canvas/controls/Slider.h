// A value between two bounds, shown by a filled image and a handle, which the player can drag from left to right.
#pragma once

#include "engine/canvas/controls/Control.h"

class Image;
class RectTransform;

class Slider : public Control {
public:
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    // Clamped to the bounds; raises OnValueChanged when that is a change.
    void SetValue(float value);
    float MaxValue() const { return _max; }
    void SetMaxValue(float max);

protected:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    bool KeepsDrag() const override { return IsInteractable(); }

private:
    float _value = 0;
    float _min = 0;
    float _max = 1;
    Ref<Image> _fill;
    // Travels the width of its parent.
    Ref<RectTransform> _handle;
};
