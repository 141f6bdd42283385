// A cooldown that others can ask about without knowing what drives it.
#pragma once

#include "core/time/Timer.h"

class BaseCooldown {
public:
    virtual ~BaseCooldown() = default;
    virtual bool Completed() const { return false; }
};

class TimerCooldown : public BaseCooldown {
public:
    // The timer may be null; it is not owned.
    explicit TimerCooldown(Timer* timer) : _timer(timer) {}

    void Tick(float deltaTime) {
        if (_timer) _timer->Tick(deltaTime);
    }
    // True while the timer still runs.
    bool Completed() const override { return _timer && !_timer->IsCompleted(); }

private:
    Timer* _timer;
};
