/*
 * Decides which squads may merge, carries a merge out on the owner's group, and buys levels for
 * coins or as a reward. CanMerge is the one rule behind both the search and the merge itself.
 */
#include "battle/merge/MergeClickers.h"

#include <fmt/core.h>

#include "battle/balance/EconomyUtils.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/save/Save.h"
#include "core/state/Inventory.h"
#include "services/analytics/ProductStatistics.h"

bool MergeClickers::HasMerging() const {
    // Pairs a squad with itself too, which CanMerge rejects, so a group of one or none gives
    // false.
    for (const FormationUnit* first : _owner->Clickers())
        for (const FormationUnit* second : _owner->Clickers())
            if (CanMerge(first, second)) return true;
    return false;
}

bool MergeClickers::CanMerge(const FormationUnit* first, const FormationUnit* second) {
    return first != second && first->Tier() == second->Tier() && !first->IsLastTier();
}

void MergeClickers::Merge(FormationUnit* first, FormationUnit* second) const {
    // Thrown before anything has changed, so the group stays whole.
    if (!CanMerge(first, second))
        throw std::logic_error(
            fmt::format("Can't merge clickers with tier {0} and {1}", first->Tier(), second->Tier()));
    second->IncTier();
    _owner->RemoveClicker(first);
    // The tier has already grown, hence the 1: two squads of tier 3 report merge_inc_3.
    ProductStatistics::DesignEvent(fmt::format("merge_inc_{0}", second->Tier() - 1));
}

float MergeClickers::GetAdditionalDamageForTier(uint32_t tier) const {
    return _owner->GetDamageForTier(tier + 1) - _owner->GetDamageForTier(tier);
}

void MergeClickers::BuyLevel(EnumClickerType type, bool byReward) {
    Player& player = G::GetPlayer();
    const auto level = static_cast<uint32_t>(player.HasFarmer(type) ? player.GetFarmerLevel(type) : 0);
    // A reward skips TrySpend altogether, so no coins leave the inventory.
    if (byReward || Save::Inventory().TrySpend(EnumConsumable::COIN, EconomyUtils::Cost(type, level)))
        player.AddOrUpdateClicker(type);
}
