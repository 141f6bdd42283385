// Items, and the amounts, prices and rewards that other configs state in them.
#pragma once

#include "foundation/records/Enums.h"
#include "foundation/records/conf/ConfBase.h"

struct ConfInventoryItem : ConfBase {
    RECORD(ConfInventoryItem, ConfBase);
    FIELD(EnumItemType, itemType) = EnumItemType::Type2;
    FIELD(EnumSlotType, slotType) = EnumSlotType::Slot2;  // NONE cannot be equipped
    FIELD(std::string, icon);
};

struct ConfConsumable : ConfInventoryItem {
    RECORD(ConfConsumable, ConfInventoryItem);
    FIELD(EnumConsumable, type) = EnumConsumable::COIN;
};

struct ConfSkin : ConfInventoryItem {
    RECORD(ConfSkin, ConfInventoryItem);
    FIELD(std::string, path);
};

struct ConfItemAmount : BaseMetaStruct {
    RECORD(ConfItemAmount, BaseMetaStruct);
    FIELD(uint32_t, amount) = 0;
    FIELD(uint32_t, protoId) = 0;  // a consumable, an inventory item or a bonus

    ConfItemAmount() = default;
    ConfItemAmount(uint32_t amount, uint32_t protoId) : amount(amount), protoId(protoId) {}
};

struct ConfPrice : BaseMetaStruct {
    RECORD(ConfPrice, BaseMetaStruct);
    FIELD(EnumOfferPrice, priceType) = EnumOfferPrice::ADS;
    FIELD(uint32_t, consumable) = 0;  // the id of a ConfConsumable
    FIELD(uint32_t, amount) = 0;
};

struct ConfRewardItem : BaseMetaStruct {
    RECORD(ConfRewardItem, BaseMetaStruct);
    FIELD(std::string, iconPath);
    FIELD(bool, canMultiplie) = false;  // whether a rewarded video may multiply it
    FIELD(ConfItemAmount, item);
};

struct ConfWeightedItem : BaseMetaStruct {
    RECORD(ConfWeightedItem, BaseMetaStruct);
    FIELD(float, weight) = 0;
    FIELD(std::string, iconPath);
    FIELD(ConfItemAmount, item);
};

// The pick-up of one consumable.
struct ConfLootItem : ConfBase {
    RECORD(ConfLootItem, ConfBase);
    FIELD(std::string, prefab);
    FIELD(uint32_t, item) = 0;  // the id of the ConfConsumable that it pays
};

// An order for some pick-ups.
struct ConfLootSpawn : ConfBase {
    RECORD(ConfLootSpawn, ConfBase);
    FIELD(uint32_t, item) = 0;  // the id of a ConfLootItem
    FIELD(uint32_t, count) = 0;
};
