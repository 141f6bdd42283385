// The ladder of days, with the buttons that take today's coins or the countdown to tomorrow's.
#pragma once

#include "progression/airsupport/RewardsPack.h"
#include "ui/daily/DailyRewardView.h"
#include "ui/widgets/reward/BaseRewardSection.h"

class DailyReward;
class TimerView;

class DailyRewardSection : public Component {
public:
    Event<const Delivery&> OnNeedReward;

    // Builds the ladder afresh.
    void Init(DailyReward& dailyReward);
    // Asking starts a missed ladder again.
    bool HasReward() const;

private:
    void Describe(Fields& fields) override;
    void Update() override;
    void CreateView(const SceneObject& row, int firstDay, bool isAvailable);
    void OnRewardSectionResult(EnumRewardResult result);
    void TakeReward(int packs);
    uint32_t CoinsFor(const ConfRewardItem& item) const;

    Ref<BaseRewardSection> _rewardSection;
    Ref<TimerView> _timerView;
    Template<DailyRewardView> _viewPrefab;
    // Each child of a row is the slot of one day.
    Ref<SceneObject> _row1;
    Ref<SceneObject> _row2;
    DailyReward* _dailyReward = nullptr;
    Ref<DailyRewardView> _todayReward;
    bool _canPowerAmount = false;
    float _playerDamagePerMinute = 0;
};
