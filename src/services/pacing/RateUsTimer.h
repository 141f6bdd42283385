// Decides when to ask for a rating: after the first boss, and from then on by a timer, until one is sent.
#pragma once

#include <optional>

#include "core/time/SimpleTimer.h"
#include "services/remote/IRemoteListener.h"

class RateUsTimer : public Tracked, public IRemoteListener {
public:
    static constexpr int64_t DEFAULT_TIMER_VALUE = 180;

    // The level must be ready.
    RateUsTimer();

    std::vector<std::string> RemoteKeys() const override { return {"RateUsTimer"}; }
    void ApplyRequestResult(const RemoteDataValue& dataValue) override;

    void TrySetTimer();
    void Tick();

private:
    std::optional<SimpleTimer> _timer;
    int64_t _timerTime = DEFAULT_TIMER_VALUE;
    bool _waitsForFirstBoss = false;
};
