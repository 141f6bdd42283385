// The fixed ids of the item records that code names by enum. Saves hold them, so they never change.
#pragma once

#include <cstdint>

#include "foundation/records/Enums.h"

class Configs;
class Sprite;

// An id is 0 for a value that has no record.
class EnumHelper {
public:
    // The ConfConsumable; the inventory keeps amounts under this id.
    static uint32_t IdFromConsumableType(EnumConsumable type);
    // The ConfLootItem; reward lists name a consumable by this id.
    static uint32_t LootIdFromConsumableType(EnumConsumable type);
    // The ConfInventoryItem that unlocks a feature.
    static uint32_t IdFromUniqueType(EnumItemType type);

    // Throws when the record or its icon is missing.
    static Sprite SpriteFromConsumableType(const Configs& configs, EnumConsumable type);
};

class EnumExtensions {
public:
    // Knows only coins and tickets.
    static uint32_t GetItemID(EnumConsumable item);
};
