#include "pack/ContentRules.h"

#include <fmt/core.h>

#include "foundation/config/EnumHelper.h"
#include "foundation/records/conf/ConfBonuses.h"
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

}  // namespace

void CheckContentRules(ConfigSources& sources) {
    CheckFixedIds(sources);
    CheckBonuses(sources);
}
