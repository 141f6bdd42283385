#include "pack/ContentRules.h"

#include <fmt/core.h>

#include "foundation/config/EnumHelper.h"
#include "foundation/records/conf/ConfBonuses.h"
#include "foundation/records/conf/ConfBosses.h"
#include "foundation/records/conf/ConfChallenges.h"
#include "foundation/records/conf/ConfCity.h"
#include "foundation/records/conf/ConfItems.h"
#include "pack/ConfigSources.h"

namespace {

// Code finds these records by ids that it holds itself.
void CheckFixedIds(ConfigSources& sources) {
    sources.Store().Foreach<ConfInventoryItem>([&](const ConfInventoryItem& item) {
        const auto* consumable = dynamic_cast<const ConfConsumable*>(&item);
        const uint32_t id = consumable ? EnumHelper::IdFromConsumableType(consumable->type)
                                       : EnumHelper::IdFromUniqueType(item.itemType);
        sources.Check(id == 0 || item.id == id, item.id, fmt::format("this item's id must be {:#010x}", id));
    });
}

void CheckBonuses(ConfigSources& sources) {
    sources.Store().Foreach<ConfBonus>([&](const ConfBonus& bonus) {
        sources.Check(!bonus.levels.empty(), bonus.levels, "a bonus needs a level");
        if (bonus.bonus_type != EnumBonusType::AIR_STRIKE) return;
        sources.Check(!bonus.canUpgrade, bonus.canUpgrade, "a level does nothing for the air strike");
        // A saved cooldown is restored before the remote value is known.
        for (const ConfBonusLevel& level : bonus.levels)
            sources.Check(level.cooldown == 900, level.cooldown, "the air strike's cooldown is 900");
    });
}

void CheckChallenges(ConfigSources& sources) {
    const Configs& store = sources.Store();
    store.Foreach<ConfChallenge>([&](const ConfChallenge& challenge) {
        const auto& bosses = store.Get<ConfChallengeFarmPoints>("@main_farm/challenge_farm_point").available;
        const bool hasBoss =
            std::ranges::any_of(bosses, [&](const auto& boss) { return boss->type == challenge.boss; });
        sources.Check(hasBoss, challenge.boss, "this boss has no template");
        sources.Check(challenge.tiers.size() >= 2, challenge.tiers, "a challenge with one tier is never left behind");
        for (const ConfChallengeTier& tier : challenge.tiers) {
            int bonuses = 0, unlocks = 0;
            for (const ConfChallengeReward& reward : tier.rewards) {
                bonuses += store.EntryExists<ConfBonus>(reward.proto_id, true);
                unlocks += store.EntryExists<ConfInventoryItem>(reward.proto_id, true);
            }
            sources.Check(bonuses <= 1 && unlocks <= 1, tier.rewards, "a tier has one bonus and one unlock at most");
            sources.Check(tier.target_value >= 2, tier.target_value, "a target must stay above 0 when halved");
        }
    });
    store.Foreach<ConfChallengeProgress>([&](const ConfChallengeProgress& list) {
        std::set<std::string> prizes;
        for (const uint32_t id : list.challenges)
            for (const ConfChallengeTier& tier : store.Get<ConfChallenge>(id).tiers)
                for (const ConfChallengeReward& reward : tier.rewards) prizes.insert(store.StrID(reward.proto_id));
        for (const char* unlock : {"@bonuses/money", "@bonuses/attack", "@bonuses/speed", "@items/bank", "@items/lab",
                                   "@items/wheel", "@items/merge_house", "@items/hangar"})
            sources.Check(prizes.contains(unlock), list.challenges, fmt::format("no challenge awards {}", unlock));
    });
}

void CheckCity(ConfigSources& sources) {
    const Configs& store = sources.Store();
    store.Foreach<ConfCityBuilding>([&](const ConfCityBuilding& building) {
        sources.Check(store.EntryExists<ConfConsumable>(building.price.consumable), building.price,
                      "a building's price names a consumable, even when it is free");
    });
    const uint32_t token = EnumHelper::IdFromConsumableType(EnumConsumable::RESEARCH_TOKEN);
    store.Foreach<ConfLab>([&](const ConfLab& lab) {
        for (const ConfResearchItem& research : lab.researches) {
            sources.Check(!research.costs.empty(), research.costs, "a research needs a cost");
            for (const ConfResearchCost& row : research.costs)
                sources.Check(row.cost.consumable == token, row.cost, "research is paid for in research tokens");
        }
    });
}

}  // namespace

void CheckContentRules(ConfigSources& sources) {
    CheckFixedIds(sources);
    CheckBonuses(sources);
    CheckChallenges(sources);
    CheckCity(sources);
}
