// One squad. It runs to its slot, and fires only while it stands there.
#pragma once

#include "battle/target/FarmInfo.h"
#include "battle/units/formation/FormationUnit.h"

class SimpleClicker : public FormationUnit {
public:
    std::function<SendFarmInfo(const DataUnit&)> FarmInfoGenerator;

    void Farm();
    bool IsOnTargetPointPosition() const { return !_moveSeq.IsPlaying(); }

    void SetTargetFarm(MainFarmPoint* target) override;
    void SetTargetPosition(Vec3 slot) override;
    void SetPositionInstant(Vec3 slot) override;

private:
    void ReturnToSlot() override { SetTargetPosition(_targetPosition); }
    void FaceTarget();

    TweenHandle _moveSeq;
};
