/*
 * Checks that a market is assembled from configs and that its shops sell and equip items through
 * the inventory. The fixture writes a small config bundle, loads it, and builds markets over one
 * shared inventory. A purchase takes coins from that inventory and adds the item to it; equipping
 * then needs an owned item with a slot. Markets are cheap views: what is owned or worn is read
 * back from the inventory.
 */
#include "progression/shop/Market.h"

#include "core/state/Inventory.h"
#include "foundation/config/Configs.h"
#include "foundation/config/ConfigsHelper.h"
#include "foundation/config/EnumHelper.h"
#include "pack/BundleWriter.h"
#include "support/EngineTest.h"
#include "support/FailureOf.h"
#include "support/NamedRecord.h"

using enum EnumSlotType;
using testing::HasSubstr;

namespace {

constexpr uint32_t RED = 10, BLUE = 11, BADGE = 12, SKINS = 20, FLAGS = 21, MARKET = 30, BROKEN = 31;

// Two skins of one slot, a badge that has no slot, a skin shop, a shop of flags, and a market of both.
class MarketTest : public EngineTest {
protected:
    // Members are initialised before this body runs, so the inventory receives the configs while
    // they are still empty; they are filled by the load at the end.
    MarketTest() {
        BundleWriter writer;
        auto coin = Named<ConfConsumable>(EnumHelper::IdFromConsumableType(EnumConsumable::COIN), "@items/coin");
        coin.slotType = NONE;
        writer.Add(coin);
        for (const auto& [id, slot] : {std::pair{RED, Slot2}, {BLUE, Slot2}, {BADGE, NONE}}) {
            auto item = Named<ConfInventoryItem>(id, "@items/look");
            // The id is appended to the name, giving for example @items/look10, which the failure
            // message for the broken market quotes.
            item.strid += std::to_string(id);
            item.slotType = slot;
            writer.Add(item);
        }
        auto skins = Named<ConfBaseShop>(SKINS, "@market/skins");
        skins.shopType = EnumShopType::SKIN;
        // The order fixes the indexes the tests use: red is 0, blue is 1 and the badge is 2. Each
        // costs 500.
        for (const uint32_t id : {RED, BLUE, BADGE}) skins.confItems.push_back(Offer(id, 500));
        writer.Add(skins);
        auto flags = Named<ConfBaseShop>(FLAGS, "@market/flags");
        flags.shopType = EnumShopType::CONSUMABLE;
        writer.Add(flags);
        auto market = Named<ConfBaseMarket>(MARKET, "@market/market");
        market.sections = {Section(SKINS), Section(FLAGS)};
        writer.Add(market);
        auto broken = Named<ConfBaseMarket>(BROKEN, "@market/broken");
        // The second section points at an item instead of a shop, which must stop the market from
        // being built.
        broken.sections = {Section(SKINS), Section(RED)};
        writer.Add(broken);
        ConfigsExtensions::Load(configs, writer.Finish());
    }

    // Offers one unit of the item at the given price.
    static std::shared_ptr<ConfBaseShopItem> Offer(uint32_t id, uint32_t price) {
        auto item = std::make_shared<ConfSkinShopItem>();
        item->price = price;
        item->itemAmount = {1, id};
        return item;
    }
    static ConfBaseMarketSection Section(uint32_t shop) {
        ConfBaseMarketSection section;
        section.previewPath = fmt::format("UI/Icons/shop{}", shop);
        section.shopProto = shop;
        return section;
    }

    // Each call makes a new market over the same configs and inventory, so two markets agree on
    // what is owned.
    Market Build(uint32_t id) { return Market(configs.Get<ConfBaseMarket>(id), configs, inventory); }
    uint64_t Coins() const { return inventory.GetConsumableItemAmount(EnumConsumable::COIN); }

    // Must stay above the inventory, which is constructed from it; members are built in the order
    // they are declared.
    Configs configs;
    Inventory inventory{configs};
};

TEST_F(MarketTest, SectionsFollowTheConfigAndShareItsItems) {
    const Market market = Build(MARKET);
    ASSERT_EQ(market.Sections().size(), 2u);
    EXPECT_EQ(market.Sections()[0].PreviewPath(), "UI/Icons/shop20");
    EXPECT_EQ(market.Sections()[1].Shop().Type(), EnumShopType::CONSUMABLE);
    const BaseShop& skins = market.Sections()[0].Shop();
    // Compares addresses, not contents: the shop must refer to the config's own list instead of a
    // copy.
    EXPECT_EQ(&skins.Items(), &configs.Get<ConfBaseShop>(SKINS).confItems);
    EXPECT_EQ(skins.ItemsCount(), 3);
    EXPECT_EQ(market.Sections()[1].Shop().ItemsCount(), 0);
    // Index 3 is one past the last of the three items.
    EXPECT_THROW(skins.GetItemAt(3), std::out_of_range);
}

TEST_F(MarketTest, ASectionThatNamesNoShopOrNothingStopsTheMarket) {
    // Building fails on the second section, and the message names the config that is not a shop.
    EXPECT_THAT(FailureOf([&] { Build(BROKEN); }), HasSubstr("Doesn't have shop for config @items/look10"));
    EXPECT_THROW(ShopFactory::CreateShop(999, configs, inventory), std::exception);
    EXPECT_THROW(configs.Get<ConfBaseMarket>("@market/none"), std::exception);
}

TEST_F(MarketTest, AnItemIsBoughtOnlyWithTheWholePrice) {
    Market market = Build(MARKET);
    BaseShop& shop = market.Sections()[0].Shop();
    const ConfBaseShopItem& red = shop.GetItemAt(0);
    // One coin short of the price of 500: the refusal must leave both the coins and the item's
    // state untouched.
    inventory.SetConsumableItem(EnumConsumable::COIN, 499);
    EXPECT_EQ(shop.TryBuyItem(red), PurchaseResult::NoMoney);
    EXPECT_EQ(Coins(), 499u);
    EXPECT_EQ(shop.GetItemShopState(red), ItemShopState::NotPurchased);

    // Brings the balance to exactly 500, which is enough and leaves nothing over.
    inventory.AddConsumableItem(EnumConsumable::COIN, 1);
    std::vector<uint32_t> added;
    Subscriptions owner;
    // Connected after the coin was added, so the list can hold only what the purchase adds.
    inventory.OnAddedItem.Connect(owner, [&](uint32_t id) { added.push_back(id); });
    EXPECT_EQ(shop.TryBuyItem(red), PurchaseResult::Purchased);
    EXPECT_EQ(Coins(), 0u);
    EXPECT_EQ(shop.GetItemShopState(red), ItemShopState::Purchased);
    EXPECT_THAT(added, testing::ElementsAre(RED));
}

TEST_F(MarketTest, WearingASkinTakesOffTheOneInItsSlotAndAnItemWithNoSlotIsNeverWorn) {
    Market market = Build(MARKET);
    BaseShop& shop = market.Sections()[0].Shop();
    // Pays for all three items at 500 each.
    inventory.SetConsumableItem(EnumConsumable::COIN, 1500);
    const ConfBaseShopItem &red = shop.GetItemAt(0), &blue = shop.GetItemAt(1), &badge = shop.GetItemAt(2);
    EXPECT_FALSE(shop.TryEquipItem(red)) << "not owned";
    // The badge is bought as well, so that its later refusal comes from the missing slot and not
    // from missing ownership.
    for (const ConfBaseShopItem* item : {&red, &blue, &badge}) shop.TryBuyItem(*item);

    EXPECT_TRUE(shop.TryEquipItem(red));
    EXPECT_FALSE(shop.TryEquipItem(red)) << "worn already";
    // Blue shares Slot2 with red, so red drops back from worn to merely purchased.
    EXPECT_TRUE(shop.TryEquipItem(blue));
    EXPECT_FALSE(shop.TryEquipItem(badge));
    const std::tuple<const ConfBaseShopItem*, ItemShopState, bool> expected[] = {
        {&red, ItemShopState::Purchased, false},
        {&blue, ItemShopState::Equipment, true},
        {&badge, ItemShopState::Purchased, false}};
    // The single state and the pair of flags are two views of the same facts and must agree for
    // each item.
    for (const auto& [item, state, equipped] : expected) {
        EXPECT_EQ(shop.GetItemShopState(*item), state) << item->itemAmount.protoId;
        EXPECT_TRUE(shop.GetStateForItem(*item).IsHas);
        EXPECT_EQ(shop.GetStateForItem(*item).IsEquipped, equipped);
    }
    EXPECT_EQ(Build(MARKET).Sections()[0].Shop().GetItemShopState(blue), ItemShopState::Equipment)
        << "a market built afresh reads the same inventory";
}

}  // namespace
