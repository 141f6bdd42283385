/*
 * Keeps two lists of config pointers with amounts, one of owned and one of equipped items, and
 * looks entries up by config id. Consumables are ordinary owned items whose enum value is first
 * turned into an id, so their changes all end in SetOrCreatePurchasedItem. Equipping copies an
 * owned entry into the second list, where a slot holds one item. Loading rebuilds both lists from
 * ids and drops entries that it cannot use.
 */
#include "core/state/Inventory.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/save/SavedValue.h"
#include "engine/math/Saturate.h"
#include "foundation/config/Configs.h"
#include "foundation/config/EnumHelper.h"
#include "foundation/records/conf/ConfItems.h"
#include "foundation/records/data/DataGame.h"

namespace {

auto* FindIn(auto& items, uint32_t itemId) {
    // The search calls ID() on the entries, which reads through Item, so no entry may hold a null
    // config. A const list gives a pointer to const.
    const auto found = std::ranges::find(items, itemId, &Inventory::InventoryAmountItem::ID);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

uint32_t Inventory::InventoryAmountItem::ID() const {
    return Item->id;
}

uint64_t Inventory::GetItemAmount(uint32_t itemId) const {
    const InventoryAmountItem* item = FindPurchased(itemId);
    return item ? item->Amount : 0;
}

void Inventory::SetOrCreatePurchasedItem(uint32_t itemId, uint64_t amount) {
    if (InventoryAmountItem* item = FindIn(_purchased, itemId)) {
        // An amount of 0 keeps its entry, so IsPurchased stays true for an item that has been used
        // up.
        item->Amount = amount;
    } else {
        _purchased.push_back({&_configs.Get<ConfInventoryItem>(itemId), amount});
    }
}

void Inventory::AddPurchaseItem(uint32_t itemId, uint32_t amount) {
    // The amount is stored before the event is raised, so a listener that asks for it gets the new
    // sum.
    SetOrCreatePurchasedItem(itemId, SaturatingAdd(GetItemAmount(itemId), uint64_t(amount)));
    OnAddedItem(itemId);
}

uint64_t Inventory::GetConsumableItemAmount(EnumConsumable type) const {
    return GetItemAmount(EnumHelper::IdFromConsumableType(type));
}

uint64_t Inventory::AddConsumableItem(EnumConsumable type, uint64_t amount) {
    return SetConsumableItem(type, SaturatingAdd(GetConsumableItemAmount(type), amount));
}

uint64_t Inventory::RemoveConsumableItem(EnumConsumable type, uint64_t amount) {
    const uint64_t held = GetConsumableItemAmount(type);
    // The amount is unsigned, so taking 8 from 5 would wrap round to a huge number. With the
    // minimum it is 5 - 5 = 0.
    return SetConsumableItem(type, held - std::min(held, amount));
}

uint64_t Inventory::SetConsumableItem(EnumConsumable type, uint64_t amount) {
    SetOrCreatePurchasedItem(EnumHelper::IdFromConsumableType(type), amount);
    return amount;
}

const Inventory::InventoryAmountItem* Inventory::FindPurchased(uint32_t itemId) const {
    return FindIn(_purchased, itemId);
}

const Inventory::InventoryAmountItem* Inventory::FindEquipped(uint32_t itemId) const {
    return FindIn(_equipped, itemId);
}

bool Inventory::IsPurchased(EnumItemType uniqueItem) const {
    return IsPurchased(EnumHelper::IdFromUniqueType(uniqueItem));
}

bool Inventory::TryEquipItem(uint32_t itemId) {
    const InventoryAmountItem* item = FindPurchased(itemId);
    // The null check has to come first, as the slot is read through the item.
    if (!item || IsEquipped(itemId) || item->Item->slotType == EnumSlotType::NONE) return false;
    Equip(*item);
    return true;
}

void Inventory::Equip(InventoryAmountItem item) {
    // The item is taken by value, so it outlives this erase even if the caller passed an entry of
    // the equipped list itself.
    std::erase_if(_equipped,
                  [&](const InventoryAmountItem& worn) { return worn.Item->slotType == item.Item->slotType; });
    _equipped.push_back(item);
}

void Inventory::Load(const DataGame& data) {
    _purchased = FromData(data.inventory.purchased);
    _equipped = FromData(data.inventory.equipped);
}

void Inventory::Save(DataGame& data) const {
    data.inventory.purchased = ToData(_purchased);
    data.inventory.equipped = ToData(_equipped);
}

Inventory::Items Inventory::FromData(const std::vector<DataItem>& saved) const {
    Items items;
    for (const DataItem& item : saved) {
        const auto* conf = _configs.Find<ConfInventoryItem>(item.protoId);
        // The first entry with an id wins: of amounts 3 and 5 saved under the same id, 3 is kept
        // and the second is reported.
        if (conf && !FindIn(items, item.protoId)) {
            items.push_back({conf, item.amount});
        } else {
            SavedValue::ReportDamage(fmt::format("{} item {}", conf ? "repeated" : "unknown", item.protoId));
        }
    }
    return items;
}

std::vector<DataItem> Inventory::ToData(const Items& items) {
    std::vector<DataItem> saved;
    for (const InventoryAmountItem& item : items) saved.emplace_back(item.Amount, item.ID());
    return saved;
}

bool Inventory::TrySpend(EnumConsumable type, uint64_t price) {
    // Removal stops at 0, so without this check a price of 8 would take the 5 that are held and
    // still count as paid.
    if (GetConsumableItemAmount(type) < price) return false;
    RemoveConsumableItem(type, price);
    return true;
}
