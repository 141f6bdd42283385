/*
 * Offers coins for time away in two forms that share the packing of coins and the handling of
 * results. The popup shows one of two reward sections, pays through the level's air support and
 * closes. The panel alternates between an offer and a countdown, and raises OnNeedReward for its
 * owner to deliver the coins. In both, skipping pays the amount once, a failure begins the section
 * again, and a video pays as many packs as the section's power.
 */
#include "ui/offline/OfflineWindow.h"

#include "battle/level/Level.h"
#include "core/G.h"
#include "core/rewards/OfflineReward.h"
#include "engine/canvas/Label.h"
#include "engine/math/Saturate.h"
#include "foundation/config/EnumHelper.h"
#include "foundation/extensions/FloatExtension.h"
#include "progression/airsupport/AirSupport.h"
#include "services/ads/Ads.h"
#include "services/analytics/ProductStatistics.h"
#include "ui/framework/UI.h"
#include "ui/hud/CoinsCounterWindow.h"
#include "ui/widgets/TimerView.h"
#include "ui/widgets/reward/RewardButton.h"

namespace {
constexpr char PLACEMENT[] = "reward_offline";
}

Delivery OfflineCoins::Packs(int multiplier, int amount) {
    const ConfItemAmount coins(Saturate<uint32_t>(amount), EnumHelper::LootIdFromConsumableType(EnumConsumable::COIN));
    // Packs(3, 500) gives three packs of 500 coins. The floor at zero matters because a negative
    // number cast to size_t would become a huge count.
    return Delivery(static_cast<size_t>(std::max(multiplier, 0)), RewardsPack({coins}));
}

void OfflineWindow::Describe(Fields& fields) {
    fields("rewardButtons", _rewardButtons)("miniGameRewardButton", _miniGameRewardButton)("coinsEarn", _coinsEarn);
}

void OfflineWindow::OnInit() {
    // Both stay hidden until OnShow picks one. Each gets the placement and callback here, so
    // either can be the one chosen.
    _rewardButtons->Hide();
    _miniGameRewardButton->Hide();
    for (BaseRewardSection* section : {_rewardButtons.Get(), _miniGameRewardButton.Get()}) {
        section->SetPlacement(PLACEMENT);
        section->SetCallback([this](EnumRewardResult result) { OnRewardSectionResult(result); });
    }
    ListenRemoteData();
}

BaseRewardSection* OfflineWindow::TargetRewardSection() const {
    return Choose(_rewardButtons, _miniGameRewardButton);
}

void OfflineWindow::OnShow(int amount) {
    BaseRewardSection* section = TargetRewardSection();
    section->Show();
    section->Begin();
    // Closing restores what is hidden here, so each way out of the window has to pass through it.
    _hidedWindows.HideAll({this, UI::GetOrCreateWindow<CoinsCounterWindow>()});
    _bonusAmount = amount;
    _coinsEarn->SetText(FloatExtension::Format(static_cast<float>(amount)));
}

void OfflineWindow::OnRewardSectionResult(EnumRewardResult result) {
    switch (result) {
        case EnumRewardResult::SKIP: AddCoins(1); return Closing();
        case EnumRewardResult::FAIL: return TargetRewardSection()->Begin();
        case EnumRewardResult::NEED_REWARD:
            ProductStatistics::RewardedVideoShown(PLACEMENT);
            // The power is read before Closing hides the section.
            AddCoins(TargetRewardSection()->Power());
            return Closing();
    }
    throw std::out_of_range("result");
}

void OfflineWindow::AddCoins(int multiplier) const {
    G::GetLevel()->GetAirSupport()->AddPacksReward(OfflineCoins::Packs(multiplier, _bonusAmount));
}

void OfflineWindow::Closing() {
    // Once paid, a second answer finds the window closed.
    if (IsClosed()) return;
    TargetRewardSection()->Hide();
    _hidedWindows.Restore();
    Close();
}

void OfflineRewardSection::Describe(Fields& fields) {
    fields("availableContainer", _availableContainer)("rewardButtons", _rewardButtons);
    fields("coinsEarn", _coinsEarn)("timerView", _timerView);
}

void OfflineRewardSection::Init(OfflineReward& reward) {
    _offlineReward = &reward;
    _rewardButtons->SetPlacement(PLACEMENT);
    // The same test as in Update: the offer is due only once the remaining time is below zero, so
    // at exactly zero the countdown still shows.
    if (reward.IsAvailable() && TimeToNextReward().TotalSeconds() < 0)
        EnableAvailableView(CurrentOffer());
    else
        EnableLoadingRewardView();
    ListenRemoteData();
}

TimeSpan OfflineRewardSection::TimeToNextReward() const {
    // With 450 seconds since the last entry, 600 - 450 leaves 150 to wait; after 601 seconds the
    // result is -1 and the offer is due.
    return TimeSpan::FromSeconds(SECONDS_AROUND_REWARDS - _offlineReward->TimeFromLastEntry().TotalSeconds());
}

int OfflineRewardSection::CurrentOffer() const {
    const std::optional<ConfRewardItem> offer = _offlineReward->TryGetReward();
    // No reward to offer counts as zero coins.
    return offer ? Saturate<int>(offer->item.amount) : 0;
}

void OfflineRewardSection::EnableAvailableView(int rewardAmount) {
    _availableContainer->SetActive(true);
    _timerView->Object()->SetActive(false);
    _rewardButtons->Show();
    _rewardButtons->SetCallback([this](EnumRewardResult result) { OnRewardSectionResult(result); });
    _rewardButtons->Begin();
    // Kept for AddCoins, so the player is paid the amount shown even if the offer would be worth
    // more by the time of the answer.
    _bonusAmount = rewardAmount;
    _coinsEarn->SetText(FloatExtension::Format(static_cast<float>(rewardAmount)));
    // Stops the countdown in Update until an answer brings back the loading view.
    _state = State::AVAILABLE;
}

void OfflineRewardSection::EnableLoadingRewardView() {
    _availableContainer->SetActive(false);
    _timerView->Object()->SetActive(true);
    _rewardButtons->Hide();
    _state = State::LOADING_REWARD;
}

void OfflineRewardSection::Update() {
    // Idle before Init has supplied the reward, and while an offer waits for its answer.
    if (!_offlineReward || _state == State::AVAILABLE) return;
    const TimeSpan left = TimeToNextReward();
    _timerView->SetRemainingTime(left);
    if (left.TotalSeconds() < 0) EnableAvailableView(CurrentOffer());
    RewardButton* button = _rewardButtons->GetRewardButton();
    if (!button->IsBegin() && button->Object()->IsActiveInHierarchy() && !Ads::HasRewardVideo()) button->Begin();
}

void OfflineRewardSection::OnRewardSectionResult(EnumRewardResult result) {
    switch (result) {
        case EnumRewardResult::SKIP:
            AddCoins(1);
            // Restarts the wait. Otherwise the next Update would find the time still below zero
            // and make a new offer at once.
            _offlineReward->ResetTime();
            return _rewardButtons->Hide();
        case EnumRewardResult::FAIL: return _rewardButtons->Begin();
        case EnumRewardResult::NEED_REWARD:
            ProductStatistics::RewardedVideoShown(PLACEMENT);
            AddCoins(_rewardButtons->Power());
            return _offlineReward->ResetTime();
    }
    throw std::out_of_range("result");
}

void OfflineRewardSection::AddCoins(int multiplier) {
    // The packs go out before the view changes. Nothing is paid here: whoever listens to the event
    // has to deliver them.
    OnNeedReward(OfflineCoins::Packs(multiplier, _bonusAmount));
    EnableLoadingRewardView();
}
