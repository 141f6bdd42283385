/*
 * Backs small windows that their callers drive. The slider window relays the control's selection
 * between show and hide, the joystick window drops its hint on the first press, and the health bar
 * follows a soldier and checks its health every frame.
 */
#include "ui/extras/ExtraWindows.h"

#include "battle/enemies/EnemySoldier.h"
#include "engine/canvas/controls/Joystick.h"
#include "engine/canvas/controls/Slider.h"
#include "ui/widgets/anchored/AnchoredWidgets.h"
#include "ui/widgets/slider/SliderControl.h"

void SliderControlWindow::Describe(Fields& fields) {
    fields("control", _control);
}

void SliderControlWindow::OnShow(std::vector<uint32_t> states) {
    OnButtonClick.Clear();
    _control->OnSelectedState.Disconnect(this);
    // Set while disconnected, so a selection raised by this call does not reach subscribers.
    _control->SetControlStates(states);
    _control->OnSelectedState.Connect(this, &SliderControlWindow::OnSelectedStateHandler);
}

void SliderControlWindow::OnHidden() {
    _control->OnSelectedState.Disconnect(this);
}

void JoystickWindow::Describe(Fields& fields) {
    fields("joystick", _joystick)("tutorial", _tutorial);
}

void JoystickWindow::OnInit() {
    _joystick->OnDown.Connect(this, &JoystickWindow::OnJoystickDown);
    _joystick->PlayReleaseTransitions();
}

void JoystickWindow::OnJoystickDown() {
    if (_tutorial->IsActiveSelf()) HideTutorial();
}

void JoystickWindow::HideTutorial() {
    _tutorial->SetActive(false);
}

void JoystickWindow::ShowTutorial() {
    _tutorial->SetActive(true);
}

void HPWindow::Describe(Fields& fields) {
    fields("slider", _slider)("follower", _follower);
}

void HPWindow::OnInit() {
    _slider->Object()->SetActive(false);
}

// The target must not be null, as its object and health are read here.
void HPWindow::SetTarget(EnemySoldier* target, Vec3 worldOffset) {
    _target = target;
    _followed = true;
    _follower->SetTarget(target->Object(), worldOffset);
    SetSliderMaxValue(static_cast<float>(target->MaxHP()));
}

void HPWindow::SetSliderMaxValue(float value) {
    _slider->SetMaxValue(value);
    _slider->SetValue(value);
}

void HPWindow::Update() {
    // The flag limits the hiding to the first frame after the target is lost.
    if (!_target) {
        // One that is gone leaves no bar behind.
        if (std::exchange(_followed, false)) _slider->Object()->SetActive(false);
        return;
    }
    // At 40 of 100 the bar shows; at 100, or once the soldier is dead, it is hidden.
    const bool hurt = _target->HP() < static_cast<float>(_target->MaxHP()) && !_target->IsDead();
    _slider->Object()->SetActive(hurt);
    if (hurt) _slider->SetValue(_target->HP());
}
