// A countdown like Timer, whose length is drawn at random between two bounds.
#pragma once

#include "engine/math/Random.h"

class RandomRangeTimer {
public:
    RandomRangeTimer(float minTime, float maxTime) : _minDesiredTime(minTime), _maxDesiredTime(maxTime) {}

    bool IsCompleted() const { return _remainingTime < 0; }
    void Tick(float deltaTime) { _remainingTime -= deltaTime; }
    void Reset() { _remainingTime = _desiredTime; }
    // Takes effect at the next Reset.
    void RandomizeDesiredTime() { _desiredTime = GetRandomDesiredTime(); }
    float GetRandomDesiredTime() const { return Random::Range(_minDesiredTime, _maxDesiredTime); }

private:
    float _minDesiredTime;
    float _maxDesiredTime;
    float _desiredTime = GetRandomDesiredTime();
    float _remainingTime = _desiredTime;
};
