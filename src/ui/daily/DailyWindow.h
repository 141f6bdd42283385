// The daily ladder on a screen of its own: three rows of days, and today's coins to take once, multiplied by a video
// when today's gift allows it. Coins are minutes of the army's damage.
#pragma once

#include <memory>

#include "ui/daily/DailyRewardView.h"
#include "ui/framework/HiddenWindows.h"
#include "ui/framework/Window.h"
#include "ui/widgets/reward/RewardSectionChoice.h"

class DailyReward;

class DailyWindow : public ParameterWindow<std::shared_ptr<DailyReward>>, public RewardSectionChoice {
public:
    // In front of the HUD, with the other popups.
    int ZOrder() const override { return -10; }

private:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void OnShow(std::shared_ptr<DailyReward> ladder) override;
    BaseRewardSection* TargetRewardSection() const;
    void FillGrid();
    void CreateView(const SceneObject& row, int dayIndex);
    void OnRewardSectionResult(EnumRewardResult result);
    void OnPlayerNeedReward();
    void TakeReward();
    Routine Closing();

    Ref<BaseRewardSection> _rewardSection;
    Ref<BaseRewardSection> _miniGameReward;
    Template<DailyRewardView> _viewPrefab;
    Ref<SceneObject> _title;
    Ref<SceneObject> _row1;
    Ref<SceneObject> _row2;
    Ref<SceneObject> _row3;
    std::shared_ptr<DailyReward> _dailyReward;
    Ref<DailyRewardView> _todayReward;
    bool _canPowerAmount = false;
    int _powerAmount = 1;
    bool _isClosing = false;
    HiddenWindows _hidedWindows;
    float _playerDamagePerMinute = 0;
};
