// Ready-made windows that the game itself does not open: a caller shows them when it needs them.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/framework/Window.h"

class EnemySoldier;
class Joystick;
class Slider;
class SliderControl;
class UIFollower;

// A choice among a few states. Subscribe to OnButtonClick after each Show: a show drops earlier subscribers.
class SliderControlWindow : public ParameterWindow<std::vector<uint32_t>> {
public:
    Event<uint32_t> OnButtonClick;

    int ZOrder() const override { return 4; }
    bool NeedShowBackground() const override { return false; }
    SliderControl* Control() const { return _control.Get(); }

private:
    void Describe(Fields& fields) override;
    void OnShow(std::vector<uint32_t> states) override;
    void OnHidden() override;
    void OnSelectedStateHandler(uint32_t state) { OnButtonClick(state); }

    Ref<SliderControl> _control;
};

// An on-screen stick, with a hint that goes at the first touch.
class JoystickWindow : public ParameterlessWindow {
public:
    ::Joystick* Joystick() const { return _joystick.Get(); }
    void HideTutorial();
    void ShowTutorial();

private:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void OnJoystickDown();

    Ref<::Joystick> _joystick;
    Ref<SceneObject> _tutorial;
};

// A health bar over one trooper, shown while it is hurt and alive.
class HPWindow : public ParameterlessWindow {
public:
    void SetTarget(EnemySoldier* target, Vec3 worldOffset);
    EnemySoldier* Target() const { return _target.Get(); }
    void SetSliderMaxValue(float value);

private:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void Update() override;

    Ref<Slider> _slider;
    Ref<UIFollower> _follower;
    Ref<EnemySoldier> _target;
    bool _followed = false;
};

// All that it shows is in its template.
class ExpLevelProgressesWindow : public ParameterlessWindow {};
