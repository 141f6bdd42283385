// Offers a lump of coins, or a minute of faster fire for one kind of unit, for a video.
#pragma once

#include "progression/bonuses/TimedOffer.h"

class BaseFarmer;
class RewardBonusWindow;
struct ConfFarm;

class RewardBonus : public TimedOffer {
public:
    static constexpr float DEFAULT_TIMER_VALUE = 60;

    void Init();
    void Dispose();

    std::vector<std::string> RemoteKeys() const override { return {"RewardShowDelay", "RewardOnlyMoney"}; }
    void ApplyRequestResult(const RemoteDataValue& dataValue) override;

private:
    bool CanOffer() const override;
    void OnTimerCompleted() override;
    void HideOffer() override;
    void GetMoneyBonus();
    void GetBuffBonus();
    static const ConfFarm& GetRandomBuff();
    void ShowReward(std::function<void()> onReceived);
    Routine DisableBonusTimer();
    Routine Boost(Ref<BaseFarmer> group, float bonusValue);

    Ref<RewardBonusWindow> _view;
    RoutineHandle _withdrawal;
    // While a boost counts down, its window shows the countdown and no new offer is made.
    RoutineHandle _boost;
    bool _rewardIsOnlyMoney = false;
};
