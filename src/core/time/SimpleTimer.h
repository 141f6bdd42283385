// A deadline on the unscaled clock, so it runs on while game time stands still. Its owner ticks it every frame.
#pragma once

#include "engine/scene/Event.h"

class SimpleTimer {
public:
    Event<> OnCompleted;

    explicit SimpleTimer(float timer = 0) { Reset(timer); }

    bool IsCompleted() const { return _isCompleted; }
    double DesiredTime() const { return _desiredTime; }
    float RemainingTime() const;

    SimpleTimer& SetRepeatable(bool state);
    // Starts the wait over, at its old length or a new one. Handlers stay connected.
    SimpleTimer& Reset() { return Reset(_timer); }
    SimpleTimer& Reset(float timer);
    void UpdateDesiredTime() { Reset(); }
    SimpleTimer& Complete();
    void Tick();
    void ReduceTime(float time) { _desiredTime -= time; }

private:
    bool _isCompleted = false;
    bool _needRepeat = false;
    float _timer = 0;
    double _desiredTime = 0;
};
