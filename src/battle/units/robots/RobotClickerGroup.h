// The three robots. They fire timed volleys, each of which adds to a charge that buys an extra volley at a button's
// press.
#pragma once

#include "battle/spawn/SpawnShape.h"
#include "battle/units/formation/FormationGroup.h"
#include "foundation/records/conf/ConfUnitLevels.h"

class RobotClickerGroup : public FormationGroup {
public:
    // The charge.
    float GetPower() const { return _power; }
    void OnWindowButtonClick();
    // Every robot fires at once.
    void ChargeFarm();

    AttackData CreateBaseAttackData() const;
    // One robot's share of a volley.
    SendFarmInfo GenerateFarmInfo() const;

    uint32_t SoldiersCount() const override { return _levelConf.farmsCount; }
    float DamagePerSecond() const override;
    float Power() const override { return SkilledAttack().Strength; }

private:
    void Describe(Fields& fields) override;
    void Update() override;
    const SpawnShape& DefaultShape() const override { return _shape; }
    int EntryMargin() const override { return 0; }
    void OnInit() override;
    void OnSetLevel() override;
    void Farm() override;
    void AddCharge(float amount);
    Routine Volley(SendFarmInfo hit);
    AttackData SkilledAttack() const;

    SpawnCircle _shape;
    ConfRobotGroupLevel _levelConf;
    Timer _timer;
    float _power = 0;
};
