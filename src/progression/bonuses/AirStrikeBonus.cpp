/*
 * Offers an air strike when a delay runs out and carries it out if accepted. Depending on the test
 * type, a completed timer either unlocks the strike as a player bonus or shows a window with a
 * callback, which launches at once while the strike is free and after a video otherwise. Init must
 * run before the timer does, since it starts the delay and sets the window that the offer code
 * uses. Remote data can replace the default delay.
 */
#include "progression/bonuses/AirStrikeBonus.h"

#include "battle/level/Level.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/save/Save.h"
#include "core/state/PlayerProgress.h"
#include "progression/bonuses/AirStrike.h"
#include "progression/bonuses/PlayerBonuses.h"
#include "services/ads/Ads.h"
#include "services/analytics/DirectAnalytics.h"
#include "services/analytics/ProductStatistics.h"
#include "ui/bonuses/OfferWindows.h"
#include "ui/framework/UI.h"

void AirStrikeBonus::ReportRewardedStrike() {
    ProductStatistics::RewardedVideoShown("reward_airstrike");
    DirectAnalytics::ReportToBoth("reward_airstrike");
}

void AirStrikeBonus::Init() {
    _view = UI::ShowWindow<RewardAirStrikeWindow>();
    StartDelay(DEFAULT_TIMER_VALUE);
}

void AirStrikeBonus::Dispose() {
    if (_view) _view->Close();
}

void AirStrikeBonus::SetABTestType(Session::EnumAirStrikeType type) {
    // Goes through UI and not through _view, so it does not depend on Init having run.
    if (type == Session::EnumAirStrikeType::BONUS) UI::GetOrCreateWindow<RewardAirStrikeWindow>()->StopWork();
    _abType = type;
}

bool AirStrikeBonus::RewardViewIsEnable() const {
    return _view && _view->WindowIsEnable();
}

void AirStrikeBonus::ApplyRequestResult(const RemoteDataValue& dataValue) {
    SetDelay(static_cast<float>(dataValue.Results.at("AirStrikeDelay").LongValue()));
}

bool AirStrikeBonus::CanOffer() const {
    // A video has to be ready even when the strike would be free, as this check does not look at
    // which offer is due.
    return G::GetPlayer().GetIntGrade() > 1 && Ads::HasRewardVideo();
}

void AirStrikeBonus::HideOffer() {
    _view->HideDesign();
}

void AirStrikeBonus::OnTimerCompleted() {
    // This branch returns before the window is touched and, unlike the others, does not restart
    // the delay.
    if (_abType == Session::EnumAirStrikeType::BONUS) return G::GetPlayer().Bonuses().Unlock(EnumBonusType::AIR_STRIKE);
    // When the window is not visible, the offer is put off for another round of the delay.
    if (!_view->IsVisible()) return RestartDelay();

    using enum RewardAirStrikeWindow::EnumAirStrikeView;
    // Captured by value below, so the strike deals the damage worked out when the offer appeared,
    // even if the army grows before it is accepted.
    const float damage = AirStrikeLauncher::UsualDamage();
    if (Save::Progress().AirStrikeIsFree()) {
        _view->ShowDesign(FREE, [this, damage] { LaunchForFree(damage); });
    } else {
        _view->ShowDesign(ADS, [this, damage] { ShowReward(damage); });
    }
}

void AirStrikeBonus::LaunchForFree(float damage) {
    G::GetLevel()->AirStrike()->Launch(damage);
    // From here on OnTimerCompleted takes the ADS branch.
    Save::Progress().SetAirStrikeIsFree(false);
    ProductStatistics::DesignEvent("airstrike_free");
    DirectAnalytics::ReportToBoth("airstrike_free");
    RestartDelay();
}

void AirStrikeBonus::ShowReward(float damage) {
    // The callback captures only the damage and looks up the level when it runs, so it holds
    // neither this offer nor a level from before the video.
    WatchVideo("airstrike", [damage] {
        G::GetLevel()->AirStrike()->LaunchAfterDelay(damage, AirStrikeLauncher::CALL_DELAY);
        ReportRewardedStrike();
    });
}
