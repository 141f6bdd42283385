/*
 * These tests shop in the outfitter's market by tapping its cells, then check the inventory, the
 * state of the cells and the look of the preview. The fixture's helpers look up the open window
 * and its active section afresh at each call, so the same cell index means another item once the
 * tab has changed. Open must come before them, since they read through the window without checking
 * that it is there. The last test stands apart: it uses the plain scenario and calls the reward
 * window's result handler directly.
 */
#include "core/state/Inventory.h"
#include "drive/Look.h"
#include "engine/render/MeshRenderer.h"
#include "support/PlayScenario.h"
#include "ui/framework/UI.h"
#include "ui/shop/ConfirmationWindow.h"
#include "ui/shop/ItemPreviewers.h"
#include "ui/shop/ItemRewardWindow.h"
#include "ui/shop/MarketUI.h"

namespace {

// Cells are numbered through the whole section and not page by page, so index 9 is the first cell
// of the second page.
class MarketScenario : public PlayScenario {
protected:
    static constexpr std::string_view SECTION = "MarketUI/Panel/SubWindowsContainer/DefaultSection";

    // The coins are set and not added, before the window opens, so the market starts with exactly
    // this purse; Open(0) empties it.
    void Open(uint64_t coins) {
        Save::Inventory().SetConsumableItem(EnumConsumable::COIN, coins);
        game.Open("MarketUI");
        game.Wait(0.5);
    }

    static MarketUI& Window() { return *UI::GetWindow<MarketUI>(); }
    // Follows the tab that is active now. Keep a pointer from before a switch if the old section
    // is still needed.
    static BaseMarketSectionUI& Section() {
        return *Window().Sections()[static_cast<size_t>(Window().ActiveSection())];
    }
    static ShopItemUI& Cell(int index) { return *Section().Items()[static_cast<size_t>(index)]; }
    // By pointer, as the player would.
    void TapCell(int index) {
        // The path is taken from the live cell, which must be on the page in view for the pointer
        // to reach it. The wait lets the choice or purchase show.
        game.Tap(Look::PathOf(*Cell(index).Object()));
        game.Wait(0.3);
    }
    static bool Owns(int index) { return Save::Inventory().IsPurchased(Cell(index).ItemConf()->itemAmount.protoId); }
    static uint64_t Coins() { return Save::Inventory().GetConsumableItemAmount(EnumConsumable::COIN); }
    // A silhouette is a flash colour of full alpha over the model; the tests find 0 where an item
    // is shown as it is.
    static bool Shaded() {
        const auto* renderer = Section().Previewer()->PreviewObject()->GetComponentInChildren<MeshRenderer>();
        return renderer->Flash().a == 1;
    }
};

// Covers one item from choice to wearing and one that is too dear. The price is read from the
// item's configuration, so new prices do not break the sum.
TEST_F(MarketScenario, TheFirstTapChoosesAnItemAndTheSecondBuysAndWearsIt) {
    Open(1000);
    ASSERT_EQ(Window().SectionsCount(), 2);
    EXPECT_TRUE(Cell(0).IsSelected()) << "with nothing worn, the first item is chosen";

    TapCell(1);
    EXPECT_TRUE(Cell(1).IsSelected());
    EXPECT_FALSE(Cell(0).IsSelected());
    EXPECT_NEAR(Cell(1).Object()->Find("Body")->LocalScale().x, ShopItemUI::SELECTED_SCALE, 1e-3);
    EXPECT_TRUE(Shaded()) << "an affordable item that is not owned shows as a silhouette";
    EXPECT_FALSE(Owns(1));

    // Buying without the popup.
    Section().NeedPurchaseConfirmation = false;
    // The cell is chosen already, so this tap buys; with the confirmation off, nothing comes
    // between.
    TapCell(1);
    EXPECT_TRUE(Owns(1));
    EXPECT_EQ(Coins(), 1000u - Cell(1).ItemConf()->price);
    EXPECT_EQ(Cell(1).State(), ShopItemUI::UIItemShopState::Equipment);
    EXPECT_FALSE(Shaded());

    // One that costs too much shakes and is not bought.
    TapCell(8);
    // Noted after the cell has been chosen and has settled, so that the shake below is measured
    // from its true place.
    const Vec3 rest = Cell(8).Object()->Find("Body")->LocalPosition();
    TapCell(8);
    // TapCell has already waited 0.3 seconds, so the shake has to last beyond that to be seen
    // here. A second later the body must be back exactly where it was.
    game.Step(3);
    EXPECT_NE(Cell(8).Object()->Find("Body")->LocalPosition(), rest);
    EXPECT_FALSE(Owns(8));
    EXPECT_FALSE(Shaded()) << "what the player cannot afford is shown as it is";
    game.Wait(1);
    EXPECT_EQ(Cell(8).Object()->Find("Body")->LocalPosition(), rest);
}

TEST_F(MarketScenario, ThePopupBuysOnlyWhenThePlayerSaysSo) {
    Open(5000);
    EXPECT_FALSE(game.LookAround().HasWindow("GameMarketWindow")) << "the market has the screen to itself";
    ASSERT_TRUE(Section().NeedPurchaseConfirmation);
    TapCell(0);  // chosen at the start, so this one buys
    game.WaitForWindow("ConfirmationWindow");
    // Closing the popup is a refusal: no coins go, and the item stays a silhouette.
    game.Tap("ConfirmationWindow/Panel/Close");
    game.Wait(0.5);
    EXPECT_FALSE(Owns(0));
    EXPECT_EQ(Coins(), 5000u);
    EXPECT_TRUE(Shaded());

    // The refusal left the cell chosen, so one tap brings the popup up again.
    TapCell(0);
    game.WaitForWindow("ConfirmationWindow");
    game.Tap("ConfirmationWindow/Panel/Buy");
    game.Wait(0.5);
    EXPECT_TRUE(Owns(0));
    EXPECT_EQ(Cell(0).State(), ShopItemUI::UIItemShopState::Equipment);
    EXPECT_FALSE(Shaded()) << "what was bought is shown as it is";

    // A tap on an owned item that is not worn wears it at once, chosen or not.
    Section().NeedPurchaseConfirmation = false;
    TapCell(2);
    // The first tap chose the item and this one buys and wears it, which takes item 0 off.
    TapCell(2);
    ASSERT_TRUE(Owns(2));
    TapCell(0);
    EXPECT_EQ(Cell(0).State(), ShopItemUI::UIItemShopState::Equipment);
    // Only one of the two is worn at a time: putting item 0 back on leaves item 2 owned but not
    // worn.
    EXPECT_EQ(Cell(2).State(), ShopItemUI::UIItemShopState::Purchased);

    // Opened again, the market chooses what is worn.
    game.Tap("MarketUI/Panel/Close");
    game.Wait(0.5);
    EXPECT_FALSE(UI::HasWindow<MarketUI>());
    EXPECT_TRUE(game.LookAround().HasWindow("GameMarketWindow"));
    // Opened with an empty purse, as the choice depends on what is worn and not on what can be
    // bought.
    Open(0);
    EXPECT_TRUE(Cell(0).IsSelected());
}

TEST_F(MarketScenario, TenItemsMakeTwoPagesAndEachTabItsOwnSection) {
    Open(0);
    const auto& pages = Section().Pages();
    ASSERT_EQ(pages.size(), 2u);
    // A page has nine slots, so ten items fill the first and put one on the second.
    EXPECT_EQ(pages[0]->BusySlotsCount(), 9);
    EXPECT_EQ(pages[1]->BusySlotsCount(), 1);

    const std::string number = std::string(SECTION) + "/Paging/Number";
    // Takes a new look at each call, so it reads the number after the page has turned.
    const auto page = [&] { return game.LookAround().FindText(number)->text; };
    EXPECT_EQ(page(), "1/2");
    game.Tap(std::string(SECTION) + "/Paging/Next");
    game.Wait(1);
    EXPECT_EQ(page(), "2/2");
    TapCell(9);
    EXPECT_TRUE(Cell(9).IsSelected()) << "the cell on the second page is in reach";

    // Kept from before the tab changes, because Section() then answers with the other section and
    // its own previewer.
    BaseItemPreviewer* skins = Section().Previewer();
    game.Tap(Look::PathOf(*Window().Tabs()[1]->Object()));
    game.Wait(0.3);
    EXPECT_EQ(Window().ActiveSection(), 1);
    EXPECT_FALSE(skins->PreviewObject()->IsActiveSelf()) << "only the open section's preview shows";
    EXPECT_TRUE(Section().Previewer()->PreviewObject()->IsActiveInHierarchy());
    EXPECT_TRUE(Cell(0).IsSelected());
}

// The handler is called directly, in place of a real video, to go through each of its results.
TEST_F(PlayScenario, AnItemOfferedAsARewardIsShownAsItIsAndAnswersForTheVideo) {
    game.Open("ItemRewardWindow");
    auto& window = *UI::GetWindow<ItemRewardWindow>();
    const auto* renderer = window.Previewer()->PreviewObject()->GetComponentInChildren<MeshRenderer>();
    EXPECT_EQ(renderer->Flash().a, 0) << "never a silhouette";

    std::vector<RewardStatus> answers;
    window.SetCallback([&](RewardStatus status) { answers.push_back(status); });
    window.OnRewardSectionResult(EnumRewardResult::FAIL);
    window.OnRewardSectionResult(EnumRewardResult::SKIP);
    window.OnRewardSectionResult(EnumRewardResult::NEED_REWARD);
    // Three results but two answers: FAIL sends none, so the offer stays open, while SKIP and
    // NEED_REWARD each send their own.
    EXPECT_THAT(answers, testing::ElementsAre(RewardStatus::PlayerRefused, RewardStatus::PlayerNeedsReward));
    // 7 is not a result the window knows, and it must throw instead of answering with something.
    EXPECT_THROW(window.OnRewardSectionResult(EnumRewardResult(7)), std::out_of_range);

    // Held from before the window closes, to see that the preview's stage is destroyed along with
    // it.
    const Ref<SceneObject> stage = window.PreviewContainer();
    window.Close();
    game.Wait(0.5);
    EXPECT_FALSE(stage);
    EXPECT_TRUE(game.LookAround().HasWindow("GameMarketWindow")) << "the HUD comes back";
}

}  // namespace
