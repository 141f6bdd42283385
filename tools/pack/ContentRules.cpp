#include "pack/ContentRules.h"

#include <fmt/core.h>

#include "foundation/config/EnumHelper.h"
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

}  // namespace

void CheckContentRules(ConfigSources& sources) {
    CheckFixedIds(sources);
}
