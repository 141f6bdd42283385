/*
 * Turns a wait into a fixed moment on the unscaled clock, which ticks compare with the present.
 */
#include "core/time/SimpleTimer.h"

#include <algorithm>

#include "engine/platform/Time.h"

float SimpleTimer::RemainingTime() const {
    return float(std::max(_desiredTime - Time::UnscaledNow(), 0.0));
}

SimpleTimer& SimpleTimer::SetRepeatable(bool state) {
    _needRepeat = state;
    return *this;
}

SimpleTimer& SimpleTimer::Reset(float timer) {
    _timer = timer;
    _isCompleted = false;
    _desiredTime = Time::UnscaledNow() + timer;
    return *this;
}

SimpleTimer& SimpleTimer::Complete() {
    _desiredTime = Time::UnscaledNow();
    _isCompleted = true;
    OnCompleted();
    return *this;
}

void SimpleTimer::Tick() {
    if (_isCompleted || Time::UnscaledNow() <= _desiredTime) return;
    _isCompleted = true;
    OnCompleted();
    // Counts from this tick, not from the missed deadline: a 2 s wait noticed at 2.1 s is next due
    // at 4.1 s.
    if (_needRepeat) Reset();
}
