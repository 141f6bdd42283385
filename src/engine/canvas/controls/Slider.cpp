/*
 * Code and drags both go through SetValue, which clamps the value, places the fill and the handle,
 * and only then raises the event. Waking and a new maximum run the current value through it again,
 * so they raise the event only if clamping changes it.
 */
#include "engine/canvas/controls/Slider.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("value", _value)("min", _min)("max", _max)("fill", _fill)("handle", _handle);
}

void Slider::Awake() {
    Control::Awake();
    SetValue(_value);
}

void Slider::SetValue(float value) {
    // NaN fails the comparison and becomes the minimum, as when a drag divides 0 by a track width
    // of 0.
    const float before = std::exchange(_value, value > _min ? std::max(std::min(value, _max), _min) : _min);
    const float share = _max > _min ? (_value - _min) / (_max - _min) : 0;
    if (_fill) _fill->SetFillAmount(share);
    // The handle is placed by its horizontal anchors, as a share of its parent's width.
    if (_handle) _handle->SetAnchors({share, _handle->AnchorMin().y}, {share, _handle->AnchorMax().y});
    if (_value != before) OnValueChanged(_value);
}

void Slider::SetMaxValue(float max) {
    _max = max;
    SetValue(_value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    RectTransform& track = *RectTransform::Of(_handle ? _handle->Object()->Parent() : Object());
    const Rect rect = track.LocalRect();
    // On a track from -100 to 100, a finger at 50 gives 150 / 200 = 0.75 of the range. Beyond the
    // ends SetValue clamps.
    SetValue(glm::mix(_min, _max, (track.ScreenToLocal(event.position).x - rect.min.x) / rect.Size().x));
}
