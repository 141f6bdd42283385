/*
 * Opens the rating window by two routes that end in the same waiting routine. If the main farm's
 * level is 0 or below at construction, the next boss death triggers it; otherwise a countdown
 * does, which moves only while Tick is called. Remote data can change the length of the countdown
 * and start it again from the beginning.
 */
#include "services/pacing/RateUsTimer.h"

#include "battle/level/Level.h"
#include "battle/target/MainFarmPoint.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/save/Save.h"
#include "core/state/PlayerProgress.h"
#include "foundation/records/Enums.h"
#include "services/pacing/QuietMoment.h"
#include "ui/framework/UI.h"
#include "ui/prompts/RateUsWindow.h"

namespace {
Routine ShowWindowInBestMoment() {
    co_await QuietMoment::AfterChallengeResult();
    co_await QuietMoment::AfterDialogues();
    UI::ShowWindow<RateUsWindow>();
}
}  // namespace

RateUsTimer::RateUsTimer() {
    ListenRemoteData();
    MainFarmPoint* boss = G::GetLevel()->MainFarm();
    _waitsForFirstBoss = boss->GetLevel() <= 0;
    if (!_waitsForFirstBoss) TrySetTimer();
    boss->OnDeath.Connect(this, [this](EnumBoss) {
        // The exchange clears the flag as it reads it, so a second boss death finds false and
        // opens nothing.
        if (std::exchange(_waitsForFirstBoss, false)) UI::StartCoroutine(ShowWindowInBestMoment());
    });
}

void RateUsTimer::ApplyRequestResult(const RemoteDataValue& dataValue) {
    _timerTime = dataValue.Results.at("RateUsTimer").LongValue();
    if (!UI::IsVisible<RateUsWindow>() && G::GetPlayer().HasFarmer(EnumClickerType::PANZER)) TrySetTimer();
}

void RateUsTimer::TrySetTimer() {
    // The old countdown goes before the review check, so once a review has been asked for, a call
    // here also stops a timer that was still running.
    _timer.reset();
    if (Save::Progress().WasAskReview()) return;
    _timer.emplace(static_cast<float>(_timerTime));
    _timer->OnCompleted.Connect(this, [] { UI::StartCoroutine(ShowWindowInBestMoment()); });
}

void RateUsTimer::Tick() {
    if (_timer) _timer->Tick();
}
