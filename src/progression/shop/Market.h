// The cosmetic market: sections of shops, each selling skins or look items for coins. It holds nothing of its own:
// what is owned and what is worn is the inventory's, so a market can be built afresh whenever it is shown.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/records/conf/ConfShops.h"

class Configs;
class Inventory;

enum class ItemShopState : int32_t { Equipment, Purchased, NotPurchased };
enum class PurchaseResult : int32_t { NoMoney, Purchased };

struct ItemSaveState {
    bool IsHas = false;
    bool IsEquipped = false;
};

// One shop over its config; every answer comes from the inventory at the moment it is asked.
class BaseShop {
public:
    BaseShop(const ConfBaseShop& conf, Inventory& inventory) : _conf(conf), _inventory(inventory) {}

    int ItemsCount() const { return static_cast<int>(_conf.confItems.size()); }
    const std::vector<std::shared_ptr<ConfBaseShopItem>>& Items() const { return _conf.confItems; }
    EnumShopType Type() const { return _conf.shopType; }

    // Throws std::out_of_range past the end.
    const ConfBaseShopItem& GetItemAt(int index) const;
    ItemSaveState GetStateForItem(const ConfBaseShopItem& shopItem) const;
    ItemShopState GetItemShopState(const ConfBaseShopItem& item) const;
    bool HaveMoney(uint32_t money) const;
    // Pays and adds the item; it does not ask whether the item is owned already.
    PurchaseResult TryBuyItem(const ConfBaseShopItem& item);
    // False when the item is worn already, is not owned, or has no slot.
    bool TryEquipItem(const ConfBaseShopItem& shopItem);

private:
    const ConfBaseShop& _conf;
    Inventory& _inventory;
};

namespace ShopFactory {
// Throws when the record is not a shop.
std::unique_ptr<BaseShop> CreateShop(uint32_t confId, const Configs& configs, Inventory& inventory);
std::unique_ptr<BaseShop> CreateShop(uint32_t confId);
}  // namespace ShopFactory

class Market {
public:
    class MarketSection {
    public:
        MarketSection(const ConfBaseMarketSection& conf, const Configs& configs, Inventory& inventory);

        const std::string& PreviewPath() const { return _previewPath; }
        BaseShop& Shop() const { return *_shop; }

    private:
        std::string _previewPath;
        std::unique_ptr<BaseShop> _shop;
    };

    // From the game's configs and the player's inventory; a missing record throws.
    explicit Market(std::string_view confPath);
    explicit Market(uint32_t confId);
    Market(const ConfBaseMarket& conf, const Configs& configs, Inventory& inventory);

    const std::vector<MarketSection>& Sections() const { return _sections; }
    bool ConfirmationForPurchase() const { return _conf.needPurchaseConfirmation; }

private:
    void InitShops(const Configs& configs, Inventory& inventory);

    std::vector<MarketSection> _sections;
    const ConfBaseMarket& _conf;
};
