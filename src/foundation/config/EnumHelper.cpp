/*
 * Maps enumerators to fixed record ids through plain switches. The item and loot tables take the
 * same consumables but give different ids: COIN is 0x09E58F8F as an item and 0x05CA747E as loot,
 * so one id cannot stand in for the other. The sprite lookup and GetItemID both go through the
 * item table, so an id changed there reaches them too.
 */
#include "foundation/config/EnumHelper.h"

#include "engine/canvas/Sprite.h"
#include "foundation/config/Configs.h"
#include "foundation/records/conf/ConfItems.h"

uint32_t EnumHelper::IdFromConsumableType(EnumConsumable type) {
    switch (type) {
        case EnumConsumable::COIN: return 0x09E58F8F;
        case EnumConsumable::TICKET: return 0x02F42634;
        case EnumConsumable::PANZER_SKILL_POINTS: return 0x0D687005;
        case EnumConsumable::HELICOPTER_SKILL_POINTS: return 0x0686E2D7;
        case EnumConsumable::CARDS: return 0x0432E78D;
        case EnumConsumable::SATELLITE_SKILL_POINTS: return 0x0FB4E039;
        case EnumConsumable::RESEARCH_TOKEN: return 0x0D7A0673;
        case EnumConsumable::CHIP: return 0x06093697;
    }
    // Reached by a value with no case. Without a default label, a compiler can warn about an
    // enumerator that was left out.
    return 0;
}

uint32_t EnumHelper::LootIdFromConsumableType(EnumConsumable type) {
    switch (type) {
        case EnumConsumable::COIN: return 0x05CA747E;
        case EnumConsumable::TICKET: return 0x02BC2317;
        case EnumConsumable::PANZER_SKILL_POINTS: return 0x02B4C358;
        case EnumConsumable::HELICOPTER_SKILL_POINTS: return 0x0A9DAC62;
        case EnumConsumable::CARDS: return 0x004826C7;
        // SATELLITE_SKILL_POINTS, RESEARCH_TOKEN and CHIP have an item id but no loot id, so they
        // end here.
        default: return 0;
    }
}

uint32_t EnumHelper::IdFromUniqueType(EnumItemType type) {
    switch (type) {
        case EnumItemType::MERGE_HOUSE: return 0x0E65551E;
        case EnumItemType::BANK: return 0x0AA883A8;
        case EnumItemType::WHEEL_OF_FORTUNE: return 0x0534F75F;
        case EnumItemType::LAB: return 0x01514917;
        case EnumItemType::TANKS_MERGE: return 0x0B5922F5;
        default: return 0;
    }
}

Sprite EnumHelper::SpriteFromConsumableType(const Configs& configs, EnumConsumable type) {
    return Sprite::Load(configs.Get<ConfConsumable>(IdFromConsumableType(type)).icon);
}

uint32_t EnumExtensions::GetItemID(EnumConsumable item) {
    const bool known = item == EnumConsumable::COIN || item == EnumConsumable::TICKET;
    return known ? EnumHelper::IdFromConsumableType(item) : 0;
}
