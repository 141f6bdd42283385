/*
 * Builds a market from its config, one shop for each section, and carries out the shops' questions
 * and purchases against the inventory. ShopFactory turns a config id into a shop, and Market goes
 * through it for its sections. Shops and market keep references to the configs and the inventory,
 * so both must outlive them.
 */
#include "progression/shop/Market.h"

#include <fmt/core.h>

#include <stdexcept>

#include "core/G.h"
#include "core/save/Save.h"
#include "core/state/Inventory.h"
#include "foundation/config/Configs.h"

const ConfBaseShopItem& BaseShop::GetItemAt(int index) const {
    // A negative index becomes a huge size_t, so it throws just as one past the end does.
    return *_conf.confItems.at(static_cast<size_t>(index));
}

ItemSaveState BaseShop::GetStateForItem(const ConfBaseShopItem& shopItem) const {
    const uint32_t id = shopItem.itemAmount.protoId;
    return {.IsHas = _inventory.IsPurchased(id), .IsEquipped = _inventory.IsEquipped(id)};
}

ItemShopState BaseShop::GetItemShopState(const ConfBaseShopItem& item) const {
    const ItemSaveState state = GetStateForItem(item);
    // Ownership is asked first, so an item that is not owned is never reported as equipped.
    if (!state.IsHas) return ItemShopState::NotPurchased;
    return state.IsEquipped ? ItemShopState::Equipment : ItemShopState::Purchased;
}

// A question only: TryBuyItem does not rely on it, because TrySpend decides for itself.
bool BaseShop::HaveMoney(uint32_t money) const {
    return _inventory.GetConsumableItemAmount(EnumConsumable::COIN) >= money;
}

PurchaseResult BaseShop::TryBuyItem(const ConfBaseShopItem& item) {
    // Payment comes first and gates the rest: when it fails, nothing is added.
    if (!_inventory.TrySpend(EnumConsumable::COIN, item.price)) return PurchaseResult::NoMoney;
    _inventory.AddPurchaseItem(item.itemAmount.protoId, item.itemAmount.amount);
    return PurchaseResult::Purchased;
}

bool BaseShop::TryEquipItem(const ConfBaseShopItem& shopItem) {
    return _inventory.TryEquipItem(shopItem.itemAmount.protoId);
}

std::unique_ptr<BaseShop> ShopFactory::CreateShop(uint32_t confId, const Configs& configs, Inventory& inventory) {
    const auto& conf = configs.Get<ConfBase>(confId);
    // The id may name a record of another kind, so the type is tested before a shop is built on
    // it.
    if (const auto* shop = dynamic_cast<const ConfBaseShop*>(&conf))
        return std::make_unique<BaseShop>(*shop, inventory);
    throw std::runtime_error(fmt::format("Doesn't have shop for config {} ({:#010x})", conf.strid, conf.id));
}

std::unique_ptr<BaseShop> ShopFactory::CreateShop(uint32_t confId) {
    return CreateShop(confId, G::GetConfigs(), Save::Inventory());
}

Market::MarketSection::MarketSection(const ConfBaseMarketSection& conf, const Configs& configs, Inventory& inventory)
    : _previewPath(conf.previewPath), _shop(ShopFactory::CreateShop(conf.shopProto, configs, inventory)) {}

Market::Market(std::string_view confPath)
    : Market(G::GetConfigs().Get<ConfBaseMarket>(confPath), G::GetConfigs(), Save::Inventory()) {}

Market::Market(uint32_t confId)
    : Market(G::GetConfigs().Get<ConfBaseMarket>(confId), G::GetConfigs(), Save::Inventory()) {}

// The sections are built in the body, since InitShops reads `_conf`, which is bound just before.
Market::Market(const ConfBaseMarket& conf, const Configs& configs, Inventory& inventory) : _conf(conf) {
    InitShops(configs, inventory);
}

void Market::InitShops(const Configs& configs, Inventory& inventory) {
    for (const ConfBaseMarketSection& section : _conf.sections) _sections.emplace_back(section, configs, inventory);
}
