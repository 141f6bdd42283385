// The popups at the end of a level: a win banks what the level earned, a loss offers to skip the level.
#pragma once

#include "ui/framework/Window.h"
#include "ui/widgets/reward/BaseRewardSection.h"

class Label;

class WinWindow : public ParameterlessWindow {
public:
    // In front of the HUD, with the other popups.
    int ZOrder() const override { return -10; }

private:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void OnShowed() override;
    void SyncCoinsCountText();
    void OnRewardSectionResult(EnumRewardResult result);
    void StartClosing();
    Routine Closing(int banked);

    Ref<Label> _coinsCountText;
    Ref<BaseRewardSection> _rewardButtons;
    bool _isClosing = false;
};

class LoseWindow : public ParameterlessWindow {
public:
    // In front of the HUD, with the other popups.
    int ZOrder() const override { return -10; }

private:
    void Describe(Fields& fields) override { fields("rewardButtonsSection", _rewardButtonsSection); }
    void OnInit() override;
    void OnShowed() override;
    void OnRewardSectionResult(EnumRewardResult result);

    Ref<BaseRewardSection> _rewardButtonsSection;
};
