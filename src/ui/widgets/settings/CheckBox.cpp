/*
 * Keeps the pictures and the button in step with two flags: each setter stores its flag and
 * redraws through UpdateView, and a click goes through SetState as well.
 */
#include "ui/widgets/settings/CheckBox.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"

void CheckBox::Describe(Fields& fields) {
    fields("button", _button)("activeImage", _activeImage)("inactiveImage", _inactiveImage);
    fields("isInteractable", _isInteractable)("isChecked", _isChecked);
}

void CheckBox::Awake() {
    _button->OnClick.Connect(this, &CheckBox::OnClick);
    // Brings the view in line with the described flags before anyone calls a setter.
    UpdateView();
}

void CheckBox::SetState(bool isChecked) {
    _isChecked = isChecked;
    UpdateView();
}

void CheckBox::SetInteractable(bool isInteractable) {
    _isInteractable = isInteractable;
    UpdateView();
}

void CheckBox::OnClick() {
    if (!_isInteractable) return;
    SetState(!_isChecked);
    // Raised after the state and the pictures have changed, so a listener that asks IsChecked gets
    // the new value. SetState itself stays silent, so a listener may call it without raising the
    // event again.
    OnChangeState(_isChecked);
}

void CheckBox::UpdateView() {
    _activeImage->Object()->SetActive(_isChecked);
    _inactiveImage->Object()->SetActive(!_isChecked);
    _button->SetInteractable(_isInteractable);
}
