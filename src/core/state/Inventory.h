// All that the player owns: amounts of consumables, the unique items that unlock features, and what is equipped.
// Items go by the id of their config; adding one that has none throws. Sums saturate.
#pragma once

#include <vector>

#include "core/save/IPersistent.h"
#include "engine/scene/Event.h"
#include "foundation/records/Enums.h"

class Configs;
struct ConfInventoryItem;
struct DataItem;

class Inventory : public IPersistent {
public:
    struct InventoryAmountItem {
        const ConfInventoryItem* Item = nullptr;
        uint64_t Amount = 0;

        uint32_t ID() const;
    };

    // Raised by AddPurchaseItem alone, with the item's id.
    Event<uint32_t> OnAddedItem;

    explicit Inventory(const Configs& configs) : _configs(configs) {}

    uint64_t GetItemAmount(uint32_t itemId) const;
    void SetOrCreatePurchasedItem(uint32_t itemId, uint64_t amount);
    void AddPurchaseItem(uint32_t itemId, uint32_t amount);

    // Each gives the amount that is held afterwards. Removing more than that leaves 0.
    uint64_t GetConsumableItemAmount(EnumConsumable type) const;
    uint64_t AddConsumableItem(EnumConsumable type, uint64_t amount);
    uint64_t RemoveConsumableItem(EnumConsumable type, uint64_t amount);
    uint64_t SetConsumableItem(EnumConsumable type, uint64_t amount);

    // Takes the whole price, or nothing when there is too little.
    [[nodiscard]] bool TrySpend(EnumConsumable type, uint64_t price);

    // Null when there is none; good until the inventory next changes.
    const InventoryAmountItem* FindPurchased(uint32_t itemId) const;
    const InventoryAmountItem* FindEquipped(uint32_t itemId) const;
    bool IsPurchased(uint32_t itemId) const { return FindPurchased(itemId) != nullptr; }
    bool IsPurchased(EnumItemType uniqueItem) const;
    bool IsEquipped(uint32_t itemId) const { return FindEquipped(itemId) != nullptr; }

    // False for an item that is equipped already, is not owned or has no slot.
    bool TryEquipItem(uint32_t itemId);
    // Replaces what is in the item's slot.
    void Equip(InventoryAmountItem item);

    void Load(const DataGame& data) override;
    void Save(DataGame& data) const override;

private:
    // In the order in which they were first added, which is also the saved order.
    using Items = std::vector<InventoryAmountItem>;

    Items FromData(const std::vector<DataItem>& saved) const;
    static std::vector<DataItem> ToData(const Items& items);

    const Configs& _configs;
    Items _purchased;
    Items _equipped;
};
