// What the two offers at the battle's edge share: a delay between offers, and a video to pay for one.
#pragma once

#include "core/time/SimpleTimer.h"
#include "engine/tasks/Routine.h"
#include "services/remote/IRemoteListener.h"

class TimedOffer : public Tracked, public IRemoteListener {
protected:
    // The delay runs all the time, but ends only in a frame in which `CanOffer`.
    void StartDelay(float seconds);
    void SetDelay(float seconds) { _timer.Reset(seconds); }
    void RestartDelay() { _timer.Reset(); }
    // Game time stands still for the video. The delay starts over whatever comes of it.
    void WatchVideo(const std::string& placement, std::function<void()> onReceived);

private:
    virtual bool CanOffer() const = 0;
    virtual void OnTimerCompleted() = 0;
    virtual void HideOffer() = 0;
    Routine Tick();

    SimpleTimer _timer;
};
