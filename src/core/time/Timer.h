// A countdown in seconds that its owner advances itself, with the frame time of its choice.
#pragma once

#include <algorithm>

class Timer {
public:
    explicit Timer(float desiredTime = 0) : Timer(desiredTime, desiredTime) {}
    Timer(float desiredTime, float remainingTime) : _desiredTime(desiredTime), _remainingTime(remainingTime) {}

    float DesiredTime() const { return _desiredTime; }
    float RemainingTime() const { return std::max(_remainingTime, 0.0f); }
    // A timer at exactly 0 is still counting.
    bool IsCompleted() const { return _remainingTime < 0; }
    float Progress() const { return _desiredTime > 0 ? std::clamp(1 - RemainingTime() / _desiredTime, 0.0f, 1.0f) : 1; }

    void Tick(float deltaTime) { _remainingTime -= deltaTime; }
    void Reset() { _remainingTime = _desiredTime; }
    void Reset(float time) { Reset(time, time); }
    void Reset(float desired, float remaining) { *this = Timer(desired, remaining); }
    void SetDesiredTime(float time, bool clampRemainingTime) {
        _desiredTime = time;
        if (clampRemainingTime) _remainingTime = std::min(RemainingTime(), time);
    }

private:
    float _desiredTime;
    float _remainingTime;
};
