// The three kinds of reward section, which differ in their button and so in their multiplier.
#pragma once

#include "ui/widgets/reward/BaseRewardSection.h"
#include "ui/widgets/reward/RewardMiniGameButton.h"
#include "ui/widgets/reward/RewardTimerButton.h"

// Keeps the button under its concrete type and returns that type from GetRewardButton, so a
// subclass can call a Power() that RewardButton itself lacks. Narrowing the return type of an
// override needs the button class complete here, so its full header is included and a forward
// declaration would not do.
template <class ButtonType>
class RewardSectionWith : public BaseRewardSection {
public:
    ButtonType* GetRewardButton() const override { return _rewardButton; }

private:
    void Describe(Fields& fields) override {
        BaseRewardSection::Describe(fields);
        fields("rewardButton", _rewardButton);
    }

    Ref<ButtonType> _rewardButton;
};

class RewardButtonsSection : public RewardSectionWith<RewardButton> {
public:
    // RewardButton has no multiplier of its own, so this one is fixed.
    int Power() const override { return 2; }
};

class TimerRewardButtonsSection : public RewardSectionWith<RewardTimerButton> {
public:
    // Read from the button at each call: it falls while the countdown runs and stays put after a
    // click has stopped it.
    int Power() const override { return GetRewardButton()->Power(); }
};

class MiniGameRewardButtonsSection : public RewardSectionWith<RewardMiniGameButton> {
public:
    int Power() const override { return GetRewardButton()->Power(); }
};
