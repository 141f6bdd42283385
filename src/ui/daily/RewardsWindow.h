// The popup with the daily ladder and the daily offer. What is taken from the ladder is flown in once it closes.
#pragma once

#include "progression/airsupport/RewardCarrier.h"
#include "ui/framework/HiddenWindows.h"
#include "ui/framework/Window.h"

class Button;
class DailyOfferView;
class DailyRewardSection;

// Holds the packs that have been taken until the player closes the popup.
class RewardsSection : public RewardCarrier {
public:
    Event<const Delivery&> OnNeedTakeReward;
    Event<> OnClosed;

    void Init();
    void Open();
    bool HasRewards() const;

private:
    void Describe(Fields& fields) override;
    void OnCloseButtonClick();

    Ref<Button> _closeButton;
    Ref<DailyRewardSection> _dailyReward;
};

class RewardsWindow : public ParameterlessWindow {
public:
    int ZOrder() const override { return -7; }
    bool HasRewards() const { return _rewardsSection->HasRewards(); }
    // The player has closed it in this run, so it does not open by itself again.
    bool IsHidden() const { return _isHidden; }

private:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void OnShowed() override;
    void OnHidden() override;

    Ref<RewardsSection> _rewardsSection;
    Ref<DailyOfferView> _dailyOffer;
    HiddenWindows _hidedWindows;
    bool _isHidden = false;
};
