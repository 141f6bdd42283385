/*
 * Makes an offer each time the delay from TimedOffer ends: coins, or a boost for one kind of unit,
 * paid for with a video. The offer withdraws itself after a while unless the player takes it, and
 * ShowReward then stops that countdown and starts the video. The reward is a closure built
 * together with the offer, so the player receives what the window showed. Hiding an offer,
 * finishing a video and ending a boost each start the delay over.
 */
#include "progression/bonuses/RewardBonus.h"

#include "battle/units/BaseFarmer.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/Session.h"
#include "engine/math/Random.h"
#include "engine/math/Saturate.h"
#include "engine/platform/EngineLog.h"
#include "foundation/log/Error.h"
#include "foundation/records/conf/ConfUnits.h"
#include "services/ads/Ads.h"
#include "services/analytics/ProductStatistics.h"
#include "services/pacing/AdsTimer.h"
#include "ui/bonuses/OfferWindows.h"
#include "ui/framework/UI.h"
#include "ui/hud/CoinsCounterWindow.h"

namespace {
constexpr float OFFER_SECONDS = 30;
constexpr float BOOST_SECONDS = 60;
constexpr int COINS_WITHOUT_ARMY = 100;
}  // namespace

// The window has to exist before the delay starts, because OnTimerCompleted reads it.
void RewardBonus::Init() {
    _view = UI::ShowWindow<RewardBonusWindow>();
    StartDelay(DEFAULT_TIMER_VALUE);
}

void RewardBonus::Dispose() {
    if (_view) _view->Close();
}

void RewardBonus::ApplyRequestResult(const RemoteDataValue& dataValue) {
    _rewardIsOnlyMoney = dataValue.Results.at("RewardOnlyMoney").BooleanValue();
    // Setting the delay also resets it, so the wait starts again at the new length when the remote
    // values arrive.
    SetDelay(static_cast<float>(dataValue.Results.at("RewardShowDelay").LongValue()));
}

// TimedOffer ticks the delay in the frames where this is true, so a running boost or a missing
// video holds the next offer back.
bool RewardBonus::CanOffer() const {
    if (_boost.IsRunning()) return false;
    return Ads::InterReward() ? Ads::HasInterstitialVideo() : Ads::HasRewardVideo();
}

void RewardBonus::HideOffer() {
    _view->HideDesign();
}

void RewardBonus::OnTimerCompleted() {
    // Nobody would see an offer in an inactive window, so this one is skipped and the wait begins
    // again.
    if (!_view->Object()->IsActiveInHierarchy()) return RestartDelay();
    const bool canBoost = !_rewardIsOnlyMoney && G::GetPlayer().GetIntGrade() != 0;
    canBoost&& Random::Range(0, 2) == 0 ? GetBuffBonus() : GetMoneyBonus();
    // A withdrawal left from an earlier offer would otherwise hide the new one too soon.
    _withdrawal.Stop();
    _withdrawal = StartRoutine(this, DisableBonusTimer());
}

Routine RewardBonus::DisableBonusTimer() {
    // Stops at a tenth of the time, so the offer stands for about 27 of the 30 seconds, or less if
    // the video is no longer available.
    for (float left = OFFER_SECONDS; left / OFFER_SECONDS > 0.1f && Ads::HasRewardVideo(); left -= Time::Delta()) {
        _view->SetFillAmount(left / OFFER_SECONDS);
        co_await NextFrame();
    }
    HideOffer();
    RestartDelay();
}

void RewardBonus::GetMoneyBonus() {
    // Two or three minutes of the army's damage: at 10 per second and a draw of 3, 10 * 60 * 3 =
    // 1800 coins. An army that earns nothing gets the fixed sum instead of an offer of 0.
    const int earned = RoundToInt(G::GetPlayer().GetDamagePerSecond() * 60 * static_cast<float>(Random::Range(2, 4)));
    const int amount = earned == 0 ? COINS_WITHOUT_ARMY : earned;
    const auto pay = [amount] {
        ProductStatistics::RewardedVideoShown("reward_get_money");
        G::GetPlayer().CreditCoins(amount);
        UI::GetOrCreateWindow<CoinsCounterWindow>()->SyncCoinsCounter(true);
    };
    _view->ShowMoney(static_cast<float>(amount), [this, pay] { ShowReward(pay); });
}

// Picks among the player's unit kinds that have a config, leaving out taps. At least one must
// remain, since at throws on an empty list.
const ConfFarm& RewardBonus::GetRandomBuff() {
    std::vector<const ConfFarm*> kinds;
    for (const EnumClickerType type : G::GetPlayer().GetFarmerTypes()) {
        const ConfFarm* conf = G::GetPlayer().GetConfFarmFromType(type);
        if (conf && type != EnumClickerType::TAP) kinds.push_back(conf);
    }
    return *kinds.at(Random::Range(0, static_cast<int>(kinds.size())));
}

void RewardBonus::GetBuffBonus() {
    const ConfFarm& target = GetRandomBuff();
    const auto factor = static_cast<float>(Random::Range(2, 5));
    const auto grant = [this, kind = target.type, factor] {
        // Looked up when the video has been watched, not when the offer is made, so the boost goes
        // to the group that exists at that time.
        BaseFarmer* group = G::GetPlayer().TryGetClicker(kind);
        Error::Verify(group != nullptr, "Failed Player.TryGetClicker at RewardBonus");
        // The window shows the whole factor while the group takes what is added to its normal
        // speed: an offer of 3 adds 2.
        _boost = StartRoutine(this, Boost(group, factor - 1));
        ProductStatistics::RewardedVideoShown(kind == EnumClickerType::SIMPLE ? "reward_soldier_bonus"
                                                                              : "reward_tank_bonus");
    };
    _view->ShowBuff(target.iconPath, factor, [this, grant] { ShowReward(grant); });
}

Routine RewardBonus::Boost(Ref<BaseFarmer> group, float bonusValue) {
    group->AddAttackSpeedMultiplier(bonusValue);
    _view->ShowTimer();
    for (float left = BOOST_SECONDS; left > 0; left -= Time::Delta()) {
        _view->SetTimer(left);
        co_await NextFrame();
    }
    // The amount taken off must equal the amount added above. The group may have gone during the
    // minute, hence the check.
    if (group) group->RemoveAttackSpeedMultiplier(bonusValue);
    HideOffer();
    RestartDelay();
}

void RewardBonus::ShowReward(std::function<void()> onReceived) {
    // Without this the countdown could hide the offer while its video is being watched.
    _withdrawal.Stop();
    _view->SetFillAmount(1);
    if (!Ads::HasRewardVideo()) EngineLog::Error("Hasn't reward. You weren't supposed to be here");
    WatchVideo("bonus", [onReceived = std::move(onReceived)] {
        // Watching this video also starts the session's ad timer over, before the reward is given.
        G::GetSession()->GetAdsTimer()->Reset();
        onReceived();
    });
}
