// The tanks: up to five, each on its own timer. Their landed rockets earn the experience that makes them stronger.
#pragma once

#include "battle/balance/UnitBalance.h"
#include "battle/spawn/SpawnShape.h"
#include "battle/units/formation/FormationGroup.h"
#include "foundation/records/conf/ConfUnitLevels.h"

class TankClickerGroup : public FormationGroup {
public:
    static constexpr int MaxClickers = TankBalance::MAX_TANKS;

    void Remove(FormationUnit* tank) { RemoveClicker(tank); }
    AttackData CreateBaseAttackData(int tier) const;
    SendFarmInfo GenerateFarmInfo(int tier) const;
    // The least and the most seconds between one tank's shots.
    Vec2 GetShootRangeDelay() const;
    // Gives a save that holds no tanks those of its level.
    void FixCollision() const;

    uint32_t SoldiersCount() const override { return 2 * _levelConf.farmsCount; }
    float DamagePerSecond() const override;

    // A list of more than five becomes five: what the weakest were worth raises the others, the lowest first.
    static std::vector<DataUnit> GetCorrectedUnitsData(std::vector<DataUnit> units);

private:
    void Describe(Fields& fields) override;
    void Update() override;
    const SpawnShape& DefaultShape() const override { return _shape; }
    int EntryMargin() const override;
    void OnClickerAdded(FormationUnit& unit) override;
    void OnSetLevel() override;
    void OnLevelUp() override;
    void Farm() override;
    void ReadCheatKeys();

    SpawnCircle _shape;
    TextData _critText;
    ConfSimpleGroupLevel _levelConf;
};
