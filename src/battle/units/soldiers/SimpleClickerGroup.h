// The soldiers: up to twenty squads that fire in turn on one timer. A bought level adds a squad, a merge raises one's
// tier.
#pragma once

#include "battle/balance/UnitBalance.h"
#include "battle/spawn/SpawnShape.h"
#include "battle/units/formation/FormationGroup.h"
#include "foundation/records/conf/ConfUnitLevels.h"

class SimpleClickerGroup : public FormationGroup {
public:
    static constexpr int MaxClickers = SimpleClickerBalance::MAX_SQUADS;

    float GetFarmDelay() const { return _levelConf.farmDelay; }
    float GetBaseDamage() const { return _levelConf.farmLevelConf.farmPoints; }
    float GetDamageForTier(uint32_t tier) const;
    SendFarmInfo CreateFarmInfo(const DataUnit& unit) const;
    // Saves the squads that are left.
    void RemoveClicker(FormationUnit* squad) override;

    uint32_t SoldiersCount() const override { return static_cast<uint32_t>(ClickersCount()); }
    float DamagePerSecond() const override;
    void OnLoadFromSave() override { PlaceClickersOnPosition(); }

    // A list of more than twenty becomes twenty: what the weakest were worth raises the others by one tier each.
    static std::vector<DataUnit> CorrectData(std::vector<DataUnit> units);

private:
    void Describe(Fields& fields) override;
    void Update() override;
    const SpawnShape& DefaultShape() const override { return _shape; }
    int EntryMargin() const override;
    void OnClickerAdded(FormationUnit& unit) override;
    void PlaceClickersOnPosition() override;
    void OnSetLevel() override;
    void OnLevelUp() override;
    void Farm() override;
    void SyncTimerDelay();

    SpawnCirclePositions _shape;
    ConfSimpleGroupLevel _levelConf;
    Timer _timer;
};
