/*
 * A click flips the state before it raises OnClick, so OnValueChanged comes first and listeners of
 * both read the new state. Waking shows the initial state without an event.
 */
#include "engine/canvas/controls/Toggle.h"

void Toggle::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("isOn", _isOn)("onView", _onView)("offView", _offView);
}

void Toggle::Awake() {
    Button::Awake();
    Show();
}

void Toggle::SetOn(bool isOn) {
    if (std::exchange(_isOn, isOn) == isOn) return;
    Show();
    OnValueChanged(isOn);
}

void Toggle::Clicked() {
    SetOn(!_isOn);
    Button::Clicked();
}

void Toggle::Show() {
    if (_onView) _onView->SetActive(_isOn);
    if (_offView) _offView->SetActive(!_isOn);
}
