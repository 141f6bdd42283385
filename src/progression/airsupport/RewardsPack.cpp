/*
 * Pays a pack straight out, following each item from its loot record to the consumable behind it
 * and crediting that type. Without a session it does nothing.
 */
#include "progression/airsupport/RewardsPack.h"

#include "battle/loot/LootConsumable.h"
#include "core/G.h"
#include "foundation/config/Configs.h"

void RewardsPack::Credit() const {
    if (!G::GetSession()) return;
    const Configs& configs = G::GetConfigs();
    for (const ConfItemAmount& item : _items)
        LootConsumable::Credit(configs.Get<ConfConsumable>(configs.Get<ConfLootItem>(item.protoId).item).type,
                               item.amount);
}
