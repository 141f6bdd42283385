// A reward button whose multiplier drops by one every second, from the moment that it is ready.
#pragma once

#include "engine/math/Color.h"
#include "ui/widgets/reward/RewardButton.h"

class Label;

class RewardTimerButton : public RewardButton {
public:
    void Begin() override;
    int Power() const { return _currentPower; }

private:
    void Describe(Fields& fields) override;
    void Init() override;
    void OnRewardLoaded() override;
    void OnClickHandler() override { _countdown.Stop(); }
    // IsBegin outlasts a deactivation.
    void OnDisable() override {}

    Routine CountDown();
    void ShowPower(Color colour);
    void SetTimerShown(bool isShown);

    Ref<Image> _timer;
    Ref<Label> _power;
    int _maximumPower = 5;
    int _minimumPower = 2;
    Color _timerLoadColour{1, 1, 1, 1};

    int _currentPower = 5;
    Color _textColour{1, 1, 1, 1};
    RoutineHandle _countdown;
};
