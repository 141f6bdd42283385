/*
 * Walks through the city by tapping what a player sees, and checks money, research, windows,
 * cameras and fog on the way. A test first gives the items that open a building, then calls
 * GoToCity, buys the building from its label and taps the building itself to open its window.
 * Closing that window brings back the button to the battle. Bank and research are also followed
 * through restarts and time away, where the clock moves without play.
 */
#include "battle/camera/CameraManager.h"
#include "core/state/CityData.h"
#include "core/state/PlayerProgress.h"
#include "engine/render/Atmosphere.h"
#include "foundation/records/data/DataGame.h"
#include "progression/bonuses/PlayerBonuses.h"
#include "progression/city/Bank.h"
#include "progression/lab/Lab.h"
#include "support/PlayScenario.h"
#include "ui/framework/UI.h"

namespace {
const std::string TO_CITY = "ChangeLocationWindow/ToCity";
const std::string TO_BATTLE = "ChangeLocationWindow/ToBattle";

class City : public PlayScenario {
protected:
    static Bank& TheBank() { return G::GetLevel()->GetBank(); }
    bool CanPress(const std::string& path) { return game.LookAround().FindTarget(path); }
    bool Shows(const std::string& window) { return game.LookAround().HasWindow(window); }

    // The pauses let windows and camera settle before and after the tap. A test that must act in
    // the middle of a transition calls game.Tap itself.
    void Press(const std::string& path) {
        game.Wait(0.1);
        game.Tap(path);
        game.Wait(0.8);
    }

    // The building is tapped through its place in the scene, not through its label. The name must
    // exist under City, as the result of Find is dereferenced unchecked.
    void TapBuilding(const std::string& name) { Press(Look::PathOf(*G::GetLevel()->Object()->Find("City/" + name))); }

    // The day's reward opens by itself once a run.
    void GoToCity() {
        game.Wait(1);
        // Closed just when it is showing, so the helper also works when the window has been dealt
        // with before.
        if (Shows("RewardsWindow")) Press("RewardsWindow/Panel/Close");
        Press(TO_CITY);
    }
};

TEST_F(City, TheTripClearsTheHudAndGivesBackTheBattlesFog) {
    // With no building item given there is no way to the city yet.
    EXPECT_FALSE(CanPress(TO_CITY));
    const float fog = Atmosphere::Current().fogStart;
    game.Give("BANK");
    GoToCity();
    EXPECT_FALSE(Shows("GameMarketWindow"));
    EXPECT_TRUE(Shows("CoinsCounterWindow"));
    EXPECT_EQ(Atmosphere::Current().fogStart, 500);

    // Back again before the fog has returned.
    game.Tap(TO_BATTLE);
    Press(TO_CITY);
    Press(TO_BATTLE);
    // The second trip began with the fog still on its way back, and a half-way value must not be
    // kept as the battle's own.
    EXPECT_EQ(Atmosphere::Current().fogStart, fog);
    EXPECT_TRUE(Shows("GameMarketWindow"));
    EXPECT_FALSE(Shows("CityWindow"));
}

TEST_F(City, TheBankIsUpgradedAndFillsWhileThePlayerIsAway) {
    game.Give("BANK");
    // Eleven coins pay for exactly three things: the bank, one Cap and one Gain. The third tap on
    // an upgrade finds nothing left to spend.
    Save::Inventory().SetConsumableItem(EnumConsumable::COIN, 11);
    GoToCity();
    Press("CityWindow/BANK/Offer/Buy");
    TapBuilding("Bank");
    Press("BankWindow/Panel/Upgrades/Cap/Plain/Buy");
    Press("BankWindow/Panel/Upgrades/Gain/Plain/Buy");
    game.TapOver("BankWindow/Panel/Upgrades/Cap/Plain/Buy");
    game.Wait(2);
    EXPECT_EQ(Coins(), 0u);
    EXPECT_FLOAT_EQ(TheBank().CurrentCoins(), 1.02f);
    Press("BankWindow/Panel/Vault/Take");
    // The vault held 1.02, and a whole coin is what is paid out.
    EXPECT_EQ(Coins(), 1u);
    Press("BankWindow/Panel/Close");
    EXPECT_TRUE(CanPress(TO_BATTLE));

    while (TheBank().CapLevel() < 100) TheBank().IncCapLevel();
    Save::Progress().SetChallengeIsClose(false);
    // Empties the vault so that the sums below start from zero; the raised cap keeps them from
    // being cut off.
    TheBank().TakeMoney();
    game.Away(100);
    // The bank earns about one coin a second, so 100 s away give some 101, and 200 s closed bring
    // it to about 305 with the play in between.
    EXPECT_NEAR(TheBank().CurrentCoins(), 101, 2);
    Restart(200);
    EXPECT_NEAR(TheBank().CurrentCoins(), 305, 6);
    EXPECT_TRUE(Save::City().IsUnlocked(EnumCityBuilding::BANK));

    while (TheBank().CapLevel() < 1000) TheBank().IncCapLevel();
    TheBank().SetCurrentCoins(1e10f);
    // The saved amount has 32 bits and stops at its maximum when given ten billion, instead of
    // wrapping.
    EXPECT_EQ(TheBank().GetData().coinsAmount, UINT32_MAX);
}

TEST_F(City, AClockThatWentBackTakesNothingOutOfTheBank) {
    game.Give("BANK");
    Save::Progress().SetChallengeIsClose(false);
    while (TheBank().CapLevel() < 100) TheBank().IncCapLevel();
    TheBank().IncSpeedLevel();
    TheBank().SetCurrentCoins(50);
    Restart(-1000);
    // A negative absence of 1000 s, if multiplied by the rate, would drain the 50 coins. More than
    // 50 is allowed, since the bank keeps earning during play.
    EXPECT_GE(TheBank().CurrentCoins(), 50);
}

TEST_F(City, AResearchIsPaidForAndEndsWhileTheGameIsClosed) {
    game.Give("LAB");
    game.Give("RESEARCH_TOKEN", 3);
    GoToCity();
    // The offer is visible without the coins but cannot be used; 20,005 coins then leave 5, so the
    // lab costs 20,000.
    EXPECT_FALSE(game.LookAround().FindTarget("CityWindow/LAB/Offer/Buy")->enabled);
    Save::Inventory().SetConsumableItem(EnumConsumable::COIN, 20'005);
    Press("CityWindow/LAB/Offer/Buy");
    EXPECT_EQ(Coins(), 5u);

    TapBuilding("Lab");
    const std::string rows = "LabWindow/Panel/List/Content/";
    Press(rows + "TANK_BOOST/Plain/Buy");
    // A second research is tried while the first one runs. The tokens read 2, not 1, so it was
    // neither started nor paid for.
    game.TapOver(rows + "STRONG_SOLDIERS/Plain/Buy");
    EXPECT_EQ(game.LookAround().FindText("LabWindow/Panel/Tokens/Label")->text, "2");
    EXPECT_THAT(game.LookAround().FindText(rows + "TANK_BOOST/Disabled/Label")->text,
                testing::StartsWith("Researching: 0:5"));

    // The label showed between 50 and 59 seconds left: 20 s closed are too few, and another 40 are
    // enough.
    Restart(20);
    EXPECT_EQ(G::GetPlayer().GetSkillLevel(EnumSkillType::TANK_BOOST), 0u);
    Restart(40);
    EXPECT_EQ(G::GetPlayer().GetSkillLevel(EnumSkillType::TANK_BOOST), 1u);
}

TEST_F(City, EachBuildingOpensItsWindowAndGivesTheWayBack) {
    for (const char* item : {"WHEEL_OF_FORTUNE", "TANKS_MERGE"}) game.Give(item);
    game.Give("COIN", 1'000'000);
    G::GetPlayer().AddOrUpdateClicker(EnumClickerType::SIMPLE);
    G::GetPlayer().AddOrUpdateClicker(EnumClickerType::PANZER);
    G::GetPlayer().Bonuses().Unlock(EnumBonusType::MONEY);
    GoToCity();

    // The three names are the building in the scene, its label in CityWindow and the window it
    // opens. The first entry spells out its type so that the bare braces after it can convert to
    // it.
    for (const auto& [building, kind, window] : {std::array<std::string, 3>{"Casino", "CASINO", "WheelOfFortuneWindow"},
                                                 {"Administration", "ADMINISTRATION", "RewardsWindow"},
                                                 {"MilitaryBase", "MILITARY_BASE", "BonusesUpgradeWindow"}}) {
        SCOPED_TRACE(building);
        Press("CityWindow/" + kind + "/Offer/Buy");
        TapBuilding(building);
        // The way back to battle is hidden while a building's window is open, and returns with its
        // closing.
        EXPECT_FALSE(Look::FindObject(TO_BATTLE));
        Press(window + "/Panel/Close");
        EXPECT_TRUE(CanPress(TO_BATTLE));
    }

    Press("CityWindow/MERGE/Offer/Buy");
    TapBuilding("Merge");
    // TANKS_MERGE was given and MERGE_HOUSE was not, so the tank half works and the squad half
    // stays shut.
    EXPECT_FALSE(CanPress("CityMergeWindow/Squads/Button"));
    Press("CityMergeWindow/Tanks/Button");
    EXPECT_EQ(CameraManager::GetActiveCamera().type, CameraTypeEnum::HANGAR);
    Press("HangarButtonWindow/Close");
    TapBuilding("Merge");
    // Leaves with the merge window still open; the trip itself must close it.
    Press(TO_BATTLE);
    EXPECT_FALSE(Shows("CityMergeWindow"));
    EXPECT_TRUE(Shows("GameMarketWindow"));
}

TEST_F(City, TheMergeLessonLeadsToTheBarracks) {
    // Starts from an empty record and marks all steps but MERGE as done, so that no other lesson
    // gets in the way.
    Save::DialogEvents().Load(DataGame{});
    for (const std::string_view step : EnumNames(EnumDialogEvent{}))
        if (step != "NONE" && step != "MERGE") Save::DialogEvents().SetCompleted(*ParseEnum<EnumDialogEvent>(step));
    for (int squad = 0; squad < 2; ++squad) G::GetPlayer().AddOrUpdateClicker(EnumClickerType::SIMPLE);
    Restart();
    game.Wait(3);
    if (Shows("RewardsWindow")) Press("RewardsWindow/Panel/Close");
    game.Give("MERGE_HOUSE");
    game.WaitForWindow("TutorialMergeWindow");
    // Six taps at most, so a lesson that does not close cannot hold the test in this loop.
    for (int taps = 0; taps < 6 && Shows("TutorialMergeWindow"); ++taps) Press("TutorialMergeWindow");
    GoToCity();
    EXPECT_TRUE(UI::IsTutorialActive());

    // The foot of the building, and not the button on its label.
    TapBuilding("Merge");
    // The first tap on the building ends the lesson; the second one leads on to the window with
    // the squads.
    EXPECT_FALSE(UI::IsTutorialActive());
    TapBuilding("Merge");
    Press("CityMergeWindow/Squads/Button");
    game.Wait(0.5);
    EXPECT_EQ(CameraManager::GetActiveCamera().type, CameraTypeEnum::MERGING);
}
}  // namespace
