// A deadline on the trusted clock, for waits that go on while the game is closed. Its owner ticks it every frame.
#pragma once

#include "core/time/DateTime.h"
#include "engine/scene/Event.h"

class RealtimeTimer {
public:
    Event<> OnCompleted;

    explicit RealtimeTimer(DateTime targetTime) : _targetTime(targetTime) {}

    bool IsCompleted() const { return _isCompleted; }
    // Negative once the target has passed.
    float RemainingTime() const;

    void SetTargetTime(DateTime targetTime);
    // Arms it again for the same target.
    RealtimeTimer& Reset();
    void UpdateDesiredTime() { Reset(); }
    RealtimeTimer& Complete();
    void Tick();
    void ReduceTime(float time) { _targetTime = _targetTime.AddSeconds(-time); }

private:
    bool _isCompleted = false;
    DateTime _targetTime;
};
