// A unit group whose units stand on the slots of a formation: the squads, the tanks and the robots.
#pragma once

#include "battle/target/FarmInfo.h"
#include "battle/units/BaseFarmer.h"
#include "battle/units/formation/FormationUnit.h"
#include "core/time/Timer.h"

class SpawnShape;

class FormationGroup : public BaseFarmer {
public:
    int ClickersCount() const { return static_cast<int>(_clickers.size()); }
    // In slot order.
    const std::vector<Ref<FormationUnit>>& Clickers() const { return _clickers; }
    // Closes ranks, and saves nothing.
    virtual void RemoveClicker(FormationUnit* unit);

    // A challenge moves the army onto its own formation, which must outlast that, and back.
    void ChangeShape(const SpawnShape& shape);
    void SetDefaultShape() { ChangeShape(DefaultShape()); }
    void LookAtDirection(Vec3 direction);
    void LookAtMainTarget();
    void SetRunAnimation();
    void SetIdleAnimation();

    std::vector<DataUnit> ToUnitsData() const;
    // Writes the units' tiers into the persistent record.
    void SaveState() const;

    void AddAttackMultiplier(float value) override;
    void RemoveAttackMultiplier(float value) override;

protected:
    void Describe(Fields& fields) override;
    virtual const SpawnShape& DefaultShape() const = 0;
    // How far beyond the screen's edge new units appear, in pixels.
    virtual int EntryMargin() const = 0;
    virtual void OnClickerAdded(FormationUnit& /*unit*/) {}
    virtual void PlaceClickersOnPosition();

    void OnInit() override;
    void OnSetTarget() override;
    void OnLevelUp() override;
    void EnableSpeedUpView() override;
    void DisableSpeedUpView() override;
    void EnableAttackUpView() override;
    void DisableAttackUpView() override;

    template <class Unit>
    Unit& ClickerAt(int index) const {
        return static_cast<Unit&>(*_clickers.at(index));
    }
    // A robot has no saved unit, and brings its own model.
    void AddClicker(const DataUnit* data);
    std::vector<DataUnit> SavedUnits() const;
    // Adds and removes units until their tiers are those of `units`.
    void SyncClickersWith(const std::vector<DataUnit>& units);
    // Sorts `units` by tier and drops the weakest until `limit` are left. Gives the tiers that those were worth.
    static uint64_t DropWeakest(std::vector<DataUnit>& units, size_t limit);
    // Now and then a unit falls and is replaced: the fuller the group, the more often.
    void TickLosses(int maxClickers);
    // The units fire in turn.
    int NextInQueue();

    float AttackMultiplier() const { return _attackMultiplier; }
    // A hit that lands within `spread` of the target's radius, with the look of a plain one.
    SendFarmInfo NewHit(float strength, float spread = 1) const;

    TextData _text;
    Color _textAttackBuffColor;
    // Degrees a second, about the group's own axis.
    float _rotateSpeed = 0;

private:
    void LateUpdate() override;
    Vec3 Slot(int index) const;
    Vec3 GetNewUnitSpawnPosition(int index) const;
    void Reorganize();

    Template<FormationUnit> _clickerPrefab;
    float _maxKillDelay = 5;
    float _minKillDelay = 2;

    std::vector<Ref<FormationUnit>> _clickers;
    const SpawnShape* _spawnShape = nullptr;
    Timer _killingTimer;
    int _queueFront = 0;
    float _attackMultiplier = 1;
};
