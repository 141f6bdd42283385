// A pick-up that is worth an amount of a consumable. It pays exactly once: when taken, destroyed or overtaken by a
// quit.
#pragma once

#include "battle/loot/LootBase.h"
#include "foundation/records/Enums.h"

class LootConsumable : public LootBase {
public:
    void SetAmount(uint32_t amount) { _amount = amount; }
    void SetJumpDirection(Vec3 direction) { JumpDirection = direction; }

    // Pays as a pick-up of that kind does.
    static void Credit(EnumConsumable kind, uint32_t amount);
    // For whoever changes a consumable: brings its counter up to date.
    static void SyncTargetCounter(EnumConsumable kind);

private:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override { Collect(); }
    SceneObject* GetTarget() const;
    void Collect();

    EnumConsumable _consumableType = EnumConsumable::COIN;
    uint32_t _amount = 0;
};
