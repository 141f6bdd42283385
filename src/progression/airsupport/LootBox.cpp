/*
 * Lowers a crate to its landing point frame by frame, then turns its pack into pick-ups, waits for
 * the burst and destroys the object. The pack stays loaded in the carrier until landing, so a
 * crate destroyed in mid-air still has it credited by the base class.
 */
#include "progression/airsupport/LootBox.h"

#include "battle/loot/LootSpawner.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/math/Saturate.h"
#include "foundation/config/EnumHelper.h"

namespace {
constexpr float SHADOW_HEIGHT = 0.1f;
// Compared with a squared length, so the crate counts as landed within about 0.32 units of the
// point.
constexpr float LANDED_DISTANCE_SQUARED = 0.1f;
// Time for the burst to play out and the pick-ups to leave.
constexpr float BURST_SECONDS = 2;
}  // namespace

void LootBox::Describe(Fields& fields) {
    fields("fallSpeed", _fallSpeed)("startFeedback", _startFeedback)("finishFeedback", _finishFeedback);
    fields("lootSpawner", _lootSpawner)("shadow", _shadow);
}

void LootBox::Fall(RewardsPack pack, Vec3 landingPoint) {
    Load({std::move(pack)});
    _startFeedback->Play();
    StartRoutine(FallTo(landingPoint));
}

Routine LootBox::FallTo(Vec3 landingPoint) {
    Vec3 left;
    do {
        Object()->SetPosition(MoveTowards(Object()->Position(), landingPoint, _fallSpeed * Time::Delta()));
        // Set after each move of the crate, so the shadow stays at the landing point whatever that
        // move did to it.
        _shadow->SetPosition(landingPoint + UP_AXIS * SHADOW_HEIGHT);
        left = landingPoint - Object()->Position();
        co_await NextFrame();
    } while (glm::dot(left, left) >= LANDED_DISTANCE_SQUARED);

    // Settling up may have credited the cargo during the fall, and unloading an empty carrier
    // would throw.
    if (Carried() > 0) SpawnLoot(Unload().front());
    _finishFeedback->Play();
    co_await Seconds(BURST_SECONDS);
    Object()->Destroy();
}

void LootBox::SpawnLoot(const RewardsPack& pack) {
    uint32_t coins = 0;
    std::vector<ConfLootSpawn> loot;
    for (const ConfItemAmount& item : pack.Items()) {
        // Coins are summed for the second argument of Spawn, yet still go into the loot list like
        // any other item.
        if (item.protoId == EnumHelper::LootIdFromConsumableType(EnumConsumable::COIN))
            coins = SaturatingAdd(coins, item.amount);
        ConfLootSpawn& spawn = loot.emplace_back();
        spawn.item = item.protoId;
        spawn.count = item.amount;
    }
    // A pack with 300 coins passes 150; one with no coins passes 1, not 0.
    _lootSpawner->Spawn(loot, std::max(coins / 2, 1u));
}
