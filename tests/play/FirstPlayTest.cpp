/*
 * Plays the opening of a new game through the driver, from the loading bar to the second location
 * and a restart a day later, then checks smaller rules of play: held buttons, thrown coins, loot,
 * the location strip and random input. Taps and holds go in as pointer input, while some tests set
 * coins or spawn loot directly. Results are read from the player, the boss and the drawn canvas,
 * and compared across a restart to show what the save carries over.
 */
#include "battle/balance/EconomyUtils.h"
#include "battle/bosses/BaseFarmPointView.h"
#include "battle/level/EnvironmentChanger.h"
#include "battle/level/LevelEnvironment.h"
#include "battle/loot/LootConsumable.h"
#include "battle/loot/LootSpawner.h"
#include "engine/canvas/CanvasItem.h"
#include "engine/canvas/CanvasParticles.h"
#include "engine/math/Saturate.h"
#include "foundation/config/EnumHelper.h"
#include "support/PlayScenario.h"
#include "ui/framework/UI.h"
#include "ui/hud/NewEnvironmentProgressionWindow.h"

using enum EnumClickerType;

namespace {
size_t PickUps() {
    return G::GetLevel()->GetComponentsInChildren<LootConsumable>().size();
}

class FirstPlay : public BattleScenario {
    // Skips the preparation of BattleScenario, so the test sees the game from its first frames.
    void SetUp() override {}
};

// The coins that a purchase throws fly over the face of its button, and under its price: a held button stays
// readable. Answers how many bursts this frame draws.
int ExpectCoinsUnderThePrice(const std::string& button) {
    const std::vector<CanvasItem> drawn = CanvasItem::Collect(CanvasItem::Purpose::Drawing);
    // An object's place in the drawing order; a later place is drawn on top. One that is not drawn
    // gets the list's length.
    const auto order = [&](const SceneObject* object) {
        return std::ranges::find(drawn, object, &CanvasItem::object) - drawn.begin();
    };
    SceneObject* face = Look::FindObject(button);
    if (!face) {
        ADD_FAILURE() << button << " is not shown";
        return 0;
    }
    // The earlier of label and icon, as a burst must lie under both. If neither is drawn this is
    // the list's length, which would let any burst through, so the next check catches it.
    const auto price =
        std::min(order(Look::FindObject(button + "/Content/Label")), order(Look::FindObject(button + "/Content/Icon")));
    EXPECT_LT(price, std::ssize(drawn)) << button;
    // Two levels up from the buy button is the whole row: for UpgradeField/Plain/Buy it is
    // UpgradeField. Bursts elsewhere on the canvas are left out.
    const SceneObject* row = face->Parent()->Parent();
    int bursts = 0;
    for (const CanvasItem& item : drawn) {
        if (!item.object->GetComponent<CanvasParticles>()) continue;
        const SceneObject* above = item.object;
        while (above && above != row) above = above->Parent();
        if (!above) continue;
        ++bursts;
        EXPECT_GT(order(item.object), order(face)) << Look::PathOf(*item.object);
        EXPECT_LT(order(item.object), price) << Look::PathOf(*item.object);
    }
    return bursts;
}
}  // namespace

TEST_F(FirstPlay, FromTheLoadingBarToTheSecondLocationAndBackAgainTomorrow) {
    const Vec2 boss{270, 400};
    game.Step(3);
    EXPECT_TRUE(game.LookAround().Shows("LANTERNFALL"));
    game.WaitForWindow("TutorialWindow");
    game.Step(2);
    game.Tap(boss);
    game.Step(2);
    EXPECT_EQ(Coins(), 2u);
    EXPECT_FALSE(game.LookAround().HasWindow("TutorialWindow"));
    EXPECT_TRUE(game.LookAround().FindText("FarmResultWindow/Layers/Z0/DamageNumber"));

    for (int i = 0; i < 200 && !game.LookAround().HasWindow("RewardsWindow"); ++i) {
        game.Tap(boss);
        game.Wait(0.2);
    }
    game.Tap("RewardsWindow/Panel/Close");
    game.WaitForWindow("GameMarketWindow");
    game.Tap("GameMarketWindow/Dock/Sections/SIMPLE/Button");
    game.Wait(0.7);
    game.Down(game.LookAround().FindTarget(PlayScenario::BuyButton(SIMPLE))->point);
    game.Wait(1.5);
    game.Up();
    EXPECT_GE(G::GetPlayer().GetFarmerLevel(SIMPLE), 2) << "holding the button buys again";
    game.Tap("GameMarketWindow/Dock/Panels/SIMPLE/Close");
    const float hp = Boss()->CurrentHp();
    game.Wait(10);
    EXPECT_LT(Boss()->CurrentHp(), hp) << "the squads fire by themselves";

    std::set<int> stages;
    size_t mostPickUps = 0;
    const EnumEnvironment first = G::GetLevel()->Environment()->Current()->Type();
    // Plays second by second, so that the stages of the bosses and the peak of pick-ups are
    // sampled on the way; 900 turns is the limit for leaving the first location.
    for (int i = 0; i < 900 && G::GetLevel()->Environment()->Current()->Type() == first; ++i) {
        game.Player().Play(1);
        if (Boss()->HasView()) stages.insert(Boss()->View()->ActiveStageIndex());
        mostPickUps = std::max(mostPickUps, PickUps());
    }
    EXPECT_EQ(stages, (std::set{0, 1, 2}));
    EXPECT_GE(mostPickUps, 5u);
    EXPECT_EQ(Boss()->GetLevel(), 4) << "the city's four bosses";

    game.Wait(3);
    const auto progress = [] {
        // Health is rounded to thousandths, so 0.50004 and 0.5 both give 500 and a small loss of
        // precision in the save does not count.
        return std::tuple(G::GetLevel()->Environment()->Current()->Type(), Boss()->GetLevel(),
                          RoundToInt(Boss()->HealthPercent() * 1000), Coins(), G::GetPlayer().GetFarmerLevel(SIMPLE),
                          G::GetPlayer().GetPlayerPower());
    };
    const auto before = progress();
    EXPECT_NE(std::get<0>(before), first);
    Restart(24 * 3600);
    EXPECT_EQ(progress(), before);
    game.WaitForWindow("RewardsWindow");
    game.Tap("RewardsWindow/Panel/Close");
    game.WaitForWindow("GameMarketWindow");
}

TEST_F(PlayScenario, AHoldBuysUntilTheCoinsRunOutAndEndsWhenTheRowIsHidden) {
    // A disabled boss keeps the fight from adding coins, so the sums below stay exact.
    Boss()->Disable();
    const auto holdWith = [&](uint64_t coins) {
        Save::Inventory().SetConsumableItem(EnumConsumable::COIN, coins);
        OpenSection(SIMPLE);
        game.Down(game.LookAround().FindTarget(BuyButton(SIMPLE))->point);
    };
    // The price of levels 0, 1 and 2 together: enough for exactly three purchases and nothing
    // over.
    uint64_t three = 0;
    for (uint32_t level = 0; level < 3; ++level) three += EconomyUtils::Cost(SIMPLE, level);
    holdWith(three);
    game.Wait(0.4);
    EXPECT_EQ(G::GetPlayer().GetFarmerLevel(SIMPLE), 1);
    game.Wait(2);
    EXPECT_EQ(G::GetPlayer().GetFarmerLevel(SIMPLE), 3);
    EXPECT_EQ(Coins(), 0u);
    game.Up();

    holdWith(1'000'000);
    // The press has bought the fourth level. Hiding the row must end the hold for good, so two
    // more seconds with the finger still down buy nothing after the row is back.
    G::GetSession()->Market()->Hide();
    G::GetSession()->Market()->Show();
    game.Wait(2);
    game.Up();
    EXPECT_EQ(G::GetPlayer().GetFarmerLevel(SIMPLE), 4);
}

TEST_F(PlayScenario, TheCoinsOfABuyButtonLeaveItsPriceInSight) {
    const std::string row = "GameMarketWindow/Dock/Panels/SIMPLE/Panel/Tables/Upgrades/Rows/UpgradeField";
    // Short of coins, a video pays for the upgrade, and the coins fly over the buy button of that layout.
    dataDirectory.Write("remote_config.json", R"({"FreeUpgradesForReward": true})");
    Save::Inventory().SetConsumableItem(EnumConsumable::COIN, 0);
    Restart();
    game.WaitForWindow("GameMarketWindow");
    Boss()->Disable();
    OpenSection(SIMPLE);
    game.Wait(0.7);  // for a refresh of the row, which has its remote values by now
    game.Tap(row + "/WithAds/Watch");
    int bursts = 0;
    for (int frame = 0; frame < 600 && bursts == 0; ++frame, game.Step())
        bursts += ExpectCoinsUnderThePrice(row + "/WithAds/Buy");
    EXPECT_GT(bursts, 0);

    // Held, the other layout's button buys again and again, once the video has closed.
    game.Give("COIN", 100'000'000);
    ASSERT_TRUE(game.WaitUntil([&] { return game.LookAround().FindTarget(row + "/Plain/Buy"); }, 10));
    game.Down(game.LookAround().FindTarget(row + "/Plain/Buy")->point);
    bursts = 0;
    // The count adds up bursts frame by frame, so one burst in sight for 31 frames would count 31.
    for (int frame = 0; frame < 90; ++frame, game.Step()) bursts += ExpectCoinsUnderThePrice(row + "/Plain/Buy");
    game.Up();
    EXPECT_GT(bursts, 30);
}

TEST_F(PlayScenario, LootIsSplitExactlyAndPaidOnceEvenWhenTheGameQuitsUnderIt) {
    ConfLootSpawn coins;
    coins.item = EnumHelper::LootIdFromConsumableType(EnumConsumable::COIN);
    // Three pick-ups cannot share 250,001 evenly: 3 times 83,333 leaves 2 over, which a plain
    // division would lose.
    coins.count = 250'001;
    Boss()->GetComponent<LootSpawner>()->Spawn({coins});
    game.Step(10);
    EXPECT_EQ(PickUps(), 3u);
    game.Wait(4);
    EXPECT_EQ(Coins(), 250'001u);

    // One is in the air and two are still to come out.
    Boss()->GetComponent<LootSpawner>()->Spawn({coins});
    game.Step();
    Restart();
    EXPECT_EQ(Coins(), 500'002u);
}

TEST_F(PlayScenario, TheLocationStripCatchesUpWithKillsMadeWhileItWasHidden) {
    auto* strip = UI::GetWindow<NewEnvironmentProgressionWindow>();
    strip->Hide();
    KillBoss();
    game.Wait(2);
    WaitForBoss();
    // The kill happened with the strip hidden, so it must have the right count when shown: one of
    // the city's four bosses.
    strip->Show();
    game.Step();
    EXPECT_TRUE(game.LookAround().Shows("1/4"));
}

TEST_F(PlayScenario, AMonkeyLeavesTheGameRunningWithItsHud) {
    game.Give("COIN", 100'000'000);
    PlayLikeAMonkey(game, 90, 7);
    // Whatever the monkey left open, the player must be able to go on, and time must return to its
    // normal scale.
    game.Player().Play(20);
    EXPECT_TRUE(game.WaitUntil([] { return Time::Scale() == 1; }, 10));
    EXPECT_GT(G::GetPlayer().GetPlayerPower(), 1u);
}
