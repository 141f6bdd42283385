// Throws loot out of a fallen boss or a crate: one pick-up a frame, each in its own direction.
#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "foundation/records/conf/ConfItems.h"

class LootSpawner : public Component {
public:
    // The coins in one pick-up.
    static constexpr uint32_t COIN_PART = 100'000;

    void Spawn(const std::vector<ConfLootSpawn>& conf, std::optional<uint32_t> overridenCoinPart = {});
    void SpawnLootItem(const ConfLootItem& confItem, uint32_t amount, Vec3 jumpDir);
    // False for what the player has no use for yet.
    static bool CheckCanSpawn(EnumConsumable type);

private:
    struct Pending {
        const ConfLootItem* conf;
        uint32_t count;
        Vec3 direction;
    };

    void Awake() override;
    void Update() override;
    void OnDestroy() override { CreditPending(); }
    void CreditPending();

    std::deque<Pending> _pending;
};
