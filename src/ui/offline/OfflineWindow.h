// Coins for the time away: the popup that offers them, and the same offer as a panel that waits ten minutes between
// offers. Either way a video multiplies them, and the coins come by plane.
#pragma once

#include "core/time/DateTime.h"
#include "progression/airsupport/RewardsPack.h"
#include "ui/framework/HiddenWindows.h"
#include "ui/framework/Window.h"
#include "ui/widgets/reward/RewardSectionChoice.h"

class Label;
class OfflineReward;
class TimerView;

namespace OfflineCoins {
// `multiplier` packs of `amount` coins each.
Delivery Packs(int multiplier, int amount);
}  // namespace OfflineCoins

class OfflineWindow : public ParameterWindow<int>, public RewardSectionChoice {
public:
    // In front of the HUD, with the other popups.
    int ZOrder() const override { return -10; }

private:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void OnShow(int amount) override;
    BaseRewardSection* TargetRewardSection() const;
    void OnRewardSectionResult(EnumRewardResult result);
    void AddCoins(int multiplier) const;
    void Closing();

    Ref<BaseRewardSection> _rewardButtons;
    Ref<BaseRewardSection> _miniGameRewardButton;
    Ref<Label> _coinsEarn;
    int _bonusAmount = 0;
    HiddenWindows _hidedWindows;
};

// It offers its one section, whatever the remote key says.
class OfflineRewardSection : public Component, public RewardSectionChoice {
public:
    enum class State { AVAILABLE, LOADING_REWARD };
    static constexpr double SECONDS_AROUND_REWARDS = 600;

    Event<const Delivery&> OnNeedReward;

    void Init(OfflineReward& reward);
    bool HasReward() const { return _offlineReward && _state == State::AVAILABLE; }
    // Negative once the next offer is due.
    TimeSpan TimeToNextReward() const;

private:
    void Describe(Fields& fields) override;
    void Update() override;
    int CurrentOffer() const;
    void EnableAvailableView(int rewardAmount);
    void EnableLoadingRewardView();
    void OnRewardSectionResult(EnumRewardResult result);
    void AddCoins(int multiplier);

    Ref<SceneObject> _availableContainer;
    Ref<BaseRewardSection> _rewardButtons;
    Ref<Label> _coinsEarn;
    Ref<TimerView> _timerView;
    State _state = State::LOADING_REWARD;
    OfflineReward* _offlineReward = nullptr;
    int _bonusAmount = 0;
};
