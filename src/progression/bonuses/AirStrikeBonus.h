// Offers an air strike now and then, free the first time and for a video after that.
// When the strike is a bonus instead, the first offer that falls due unlocks the bonus.
#pragma once

#include "core/Session.h"
#include "progression/bonuses/TimedOffer.h"

class RewardAirStrikeWindow;

class AirStrikeBonus : public TimedOffer {
public:
    static constexpr float DEFAULT_TIMER_VALUE = 90;
    static void ReportRewardedStrike();

    void Init();
    void Dispose();
    void SetABTestType(Session::EnumAirStrikeType type);
    bool RewardViewIsEnable() const;

    std::vector<std::string> RemoteKeys() const override { return {"AirStrikeDelay"}; }
    void ApplyRequestResult(const RemoteDataValue& dataValue) override;

private:
    bool CanOffer() const override;
    void OnTimerCompleted() override;
    void HideOffer() override;
    void LaunchForFree(float damage);
    void ShowReward(float damage);

    Ref<RewardAirStrikeWindow> _view;
    Session::EnumAirStrikeType _abType = Session::EnumAirStrikeType::DEFAULT;
};
