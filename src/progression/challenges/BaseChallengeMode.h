// A kind of timed run in which the whole army leaves the boss and shoots a target of the challenge's own.
#pragma once

#include "battle/target/MainFarmPoint.h"

class BaseChallengeMode : public Component {
public:
    bool IsActive() const { return _isActive; }
    virtual Ref<MainFarmPoint> FarmPoint() const { return _mainPoint; }

protected:
    void Describe(Fields& fields) override { fields("mainPoint", _mainPoint); }

    Ref<MainFarmPoint> _mainPoint;
    bool _isActive = false;
};
