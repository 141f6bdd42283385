/*
 * Ticks a delay once a frame while an offer is possible, and plays the video that pays for one
 * with game time stopped.
 */
#include "progression/bonuses/TimedOffer.h"

#include "engine/platform/Time.h"
#include "services/ads/Ads.h"

void TimedOffer::StartDelay(float seconds) {
    _timer.Reset(seconds).OnCompleted.Connect(this, &TimedOffer::OnTimerCompleted);
    StartRoutine(this, Tick());
    ListenRemoteData();
}

Routine TimedOffer::Tick() {
    for (;;) {
        if (CanOffer()) _timer.Tick();
        co_await NextFrame();
    }
}

void TimedOffer::WatchVideo(const std::string& placement, std::function<void()> onReceived) {
    const Ref<TimedOffer> self = this;
    // Shared by both callbacks, so an end reported after the reward does not hide what the reward
    // has just put on show.
    const auto isReceived = std::make_shared<bool>(false);
    const auto received = [self, isReceived, onReceived = std::move(onReceived)] {
        *isReceived = true;
        // Comes before the check on self, so that game time resumes even if the offer is gone.
        Time::SetScale(1);
        if (!self) return;
        self->RestartDelay();
        onReceived();
    };
    const auto ended = [self, isReceived] {
        Time::SetScale(1);
        if (!self || *isReceived) return;
        self->RestartDelay();
        self->HideOffer();
    };
    Time::SetScale(0);
    Ads::ShowReward(
        placement, received, [ended](const AdsFailEventArgs&) { ended(); }, ended);
}
