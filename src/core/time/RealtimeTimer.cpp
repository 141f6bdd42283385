/*
 * Each tick compares the target with NetTime's clock, and the first to find it passed raises the
 * event.
 */
#include "core/time/RealtimeTimer.h"

#include "core/time/NetTime.h"

float RealtimeTimer::RemainingTime() const {
    return float((_targetTime - NetTime::Time()).TotalSeconds());
}

void RealtimeTimer::SetTargetTime(DateTime targetTime) {
    _targetTime = targetTime;
    Reset();
}

RealtimeTimer& RealtimeTimer::Reset() {
    _isCompleted = false;
    return *this;
}

RealtimeTimer& RealtimeTimer::Complete() {
    // Set before the event, so that a handler can call Reset.
    _isCompleted = true;
    OnCompleted();
    return *this;
}

void RealtimeTimer::Tick() {
    if (!_isCompleted && RemainingTime() < 0) Complete();
}
