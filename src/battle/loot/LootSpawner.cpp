/*
 * Splits configured loot into pick-ups and hands them out over several frames. Spawn filters the
 * entries, cuts them into parts, gives each part a direction and queues it in _pending, from which
 * Update takes one per call. What is still queued at G::OnSettleUp or on destruction is paid by
 * CreditPending without a pick-up. Both ways take the entry out of the queue, so that it isn't
 * paid twice.
 */
#include "battle/loot/LootSpawner.h"

#include "battle/level/Level.h"
#include "battle/loot/LootConsumable.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/save/Save.h"
#include "core/state/PlayerProgress.h"
#include "engine/math/Random.h"
#include "foundation/config/Configs.h"
#include "foundation/pool/Assets.h"
#include "progression/bonuses/PlayerBonuses.h"

namespace {
EnumConsumable KindOf(const ConfLootItem& item) {
    return G::GetConfigs().Get<ConfConsumable>(item.item).type;
}
}  // namespace

bool LootSpawner::CheckCanSpawn(EnumConsumable type) {
    switch (type) {
        case EnumConsumable::TICKET: return !Save::Progress().ChallengeIsClose();
        case EnumConsumable::PANZER_SKILL_POINTS: return G::GetPlayer().HasFarmer(EnumClickerType::PANZER);
        case EnumConsumable::HELICOPTER_SKILL_POINTS: return G::GetPlayer().HasFarmer(EnumClickerType::HELICOPTER);
        case EnumConsumable::SATELLITE_SKILL_POINTS: return G::GetPlayer().HasFarmer(EnumClickerType::SATELLITE);
        case EnumConsumable::CARDS: return G::GetPlayer().Bonuses().HasUnlockedBonus();
        default: return true;
    }
}

void LootSpawner::Awake() {
    G::OnSettleUp().Connect(this, &LootSpawner::CreditPending);
}

void LootSpawner::Spawn(const std::vector<ConfLootSpawn>& conf, std::optional<uint32_t> overridenCoinPart) {
    // At least 1: with a part of 0 the loop below would never use up its count.
    const uint32_t coinPart = std::max(overridenCoinPart.value_or(COIN_PART), 1u);
    std::vector<Pending> drop;
    for (const ConfLootSpawn& entry : conf) {
        // The queue keeps this record's address, so the configs must stay in place until the entry
        // is spawned or credited.
        const auto& item = G::GetConfigs().Get<ConfLootItem>(entry.item);
        if (!CheckCanSpawn(KindOf(item))) continue;
        const uint32_t part = KindOf(item) == EnumConsumable::COIN ? coinPart : entry.count;
        // 250,000 coins in parts of 100,000 become 100,000, 100,000 and 50,000. Other kinds have a
        // part equal to their count and make one pick-up; a count of 0 makes none.
        for (uint32_t left = entry.count; left > 0; left -= drop.back().count)
            drop.push_back({&item, std::min(left, part), {}});
    }

    // Evenly spaced angles, one for each pick-up: four of them get 0, 90, 180 and 270 degrees.
    std::vector<float> freeAngles;
    for (size_t i = 0; i < drop.size(); ++i)
        freeAngles.push_back(360.f * static_cast<float>(i) / static_cast<float>(drop.size()));
    for (Pending& pickUp : drop) {
        // Each angle is drawn at random and then erased, so no two pick-ups of one call share a
        // direction.
        const auto angle = freeAngles.begin() + Random::Range(0, static_cast<int>(freeAngles.size()));
        pickUp.direction = AngleAxis(*angle, UP_AXIS) * FORWARD_AXIS;
        freeAngles.erase(angle);
        _pending.push_back(pickUp);
    }
}

void LootSpawner::Update() {
    if (_pending.empty()) return;
    // A copy, as pop_front destroys the element.
    const Pending next = _pending.front();
    _pending.pop_front();
    SpawnLootItem(*next.conf, next.count, next.direction);
}

// Doesn't ask CheckCanSpawn; only Spawn filters, so a direct caller has to check for itself.
void LootSpawner::SpawnLootItem(const ConfLootItem& confItem, uint32_t amount, Vec3 jumpDir) {
    auto* pickUp = Assets::Create<LootConsumable>(confItem.prefab, G::GetLevel()->Object());
    pickUp->Object()->SetPosition(Object()->Position());
    pickUp->SetAmount(amount);
    pickUp->SetJumpDirection(jumpDir);
}

void LootSpawner::CreditPending() {
    // The queue is kept when there is no session, so a later call can still pay it.
    if (!G::GetSession()) return;
    for (const Pending& pickUp : std::exchange(_pending, {}))
        LootConsumable::Credit(KindOf(*pickUp.conf), pickUp.count);
}
