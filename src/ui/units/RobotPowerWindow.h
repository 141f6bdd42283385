// The robots' charge, and the button that spends it.
#pragma once

#include "ui/framework/Window.h"

class Button;
class Label;

class RobotPowerWindow : public ParameterlessWindow {
public:
    // Raised by the power button; the window itself spends nothing.
    Event<> OnClick;

    void SetPowerDelegate(std::function<float()> power) { _powerDelegate = std::move(power); }

private:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void Update() override;

    Ref<Label> _powerText;
    Ref<Button> _powerButton;
    // Called every frame, so what it captures must stay alive as long as it is set.
    std::function<float()> _powerDelegate;
};
