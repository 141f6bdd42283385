/*
 * These tests raise an army and merge it, with squads on a board, tanks in a hangar, and robots
 * firing off their charge. Units are recruited directly through the player, then bought, dragged
 * and closed by pointer, and the outcome is read back as a sorted list of tiers. Several tests
 * restart the game before the last check, so that what counts is what was saved and not what was
 * on screen. Tanks have two ways up, by chips or by merging, and a test that wants merging sets it
 * before the hangar opens.
 */
#include <map>
#include <set>

#include "battle/camera/CameraManager.h"
#include "battle/units/formation/FormationGroup.h"
#include "battle/units/robots/RobotClickerGroup.h"
#include "core/state/PlayerProgress.h"
#include "drive/player/KeenPlayer.h"
#include "support/PlayScenario.h"
#include "ui/framework/UI.h"
#include "ui/hangar/HangarButtonWindow.h"
#include "ui/merge/MergeButtonWindow.h"

namespace {
using enum EnumClickerType;
using Tiers = std::vector<uint32_t>;

class Army : public PlayScenario {
protected:
    // The cast is unchecked, so use it only for kinds whose group is a FormationGroup, and only
    // once the player has that kind; the tests here ask for SIMPLE and PANZER.
    static FormationGroup& Group(EnumClickerType kind) {
        return static_cast<FormationGroup&>(G::GetPlayer().GetClicker(kind));
    }
    static void Recruit(EnumClickerType kind, int count) {
        // The count is a total and not a number to add. HasFarmer is asked first because Group
        // needs a group to exist, and the loop ends only when the count is reached.
        while (!G::GetPlayer().HasFarmer(kind) || Group(kind).ClickersCount() < count)
            G::GetPlayer().AddOrUpdateClicker(kind);
    }
    // The highest first.
    static Tiers TiersOf(EnumClickerType kind) {
        Tiers tiers;
        for (const auto& unit : Group(kind).Clickers()) tiers.push_back(unit->Tier());
        std::ranges::sort(tiers, std::greater());
        return tiers;
    }

    // Where a finger can pick each piece up, in the order of their making.
    std::vector<Vec2> Pieces(std::string_view name) {
        // The map sorts by object id, which gives the order of making, and an object with several
        // targets is kept once. The tests rely on this order when they name pieces by index.
        std::map<uint64_t, Vec2> found;
        for (const Look::Target& target : game.LookAround().targets)
            if (target.enabled && target.path.find(name) != std::string::npos)
                found[Look::FindObject(target.path)->Id()] = target.point;
        std::vector<Vec2> points;
        for (const auto& [id, point] : found) points.push_back(point);
        return points;
    }
    // The kind's section must be open, since the row is tapped by pointer.
    void TapRow(EnumClickerType kind, std::string_view table, std::string_view button) {
        game.Tap(fmt::format("GameMarketWindow/Dock/Panels/{}/Panel/Tables/{}/Rows/{}", EnumName(kind), table, button));
    }
    void OpenHangar() {
        // Opens the hangar without its market button, then waits for it to come up. One test
        // leaves this wait out on purpose.
        UI::ShowWindow<HangarButtonWindow>()->OpenHangar();
        game.Wait(1);
    }
};

TEST_F(Army, EveryKindIsBoughtInTheMarketAndFights) {
    // It takes minutes and a few bosses: no interstitial or rating prompt may cover the market.
    dataDirectory.Write("remote_config.json", R"({"InterStartSec": 9000})");
    // The file above is written before the restart, so the new start finds it.
    KillBoss();
    Restart();
    game.WaitForWindow("GameMarketWindow");
    game.Give("COIN", 1'000'000'000'000);
    Recruit(SIMPLE, 1);
    std::set<const SceneObject*> dealers;
    // Declared after the set its handler writes to, and so destroyed before it.
    Subscriptions watching;
    Boss()->OnApplyFarm.Connect(watching, [&](const ResultFarmInfo& hit) { dealers.insert(hit.SendInfo.Dealer); });
    for (const auto kind : {PANZER, HELICOPTER, ROBOT, SATELLITE}) {
        OpenSection(kind);
        // The robots' purchase is in the Skills table, the others' in Upgrades.
        TapRow(kind, kind == ROBOT ? "Skills" : "Upgrades", "UpgradeField/Plain/Buy");
        const BaseFarmer& group = G::GetPlayer().GetClicker(kind);
        // A hit counts for the group's own object, so this waits until the kind just bought has
        // hurt the boss, for up to a minute.
        EXPECT_TRUE(game.WaitUntil([&] { return dealers.contains(group.Object()); }, 60)) << EnumName(kind);
        // Both sides are booleans: after fighting, experience must have grown for each kind here
        // but the robots, which must have none.
        EXPECT_EQ(group.Exp() > 0, kind != ROBOT) << EnumName(kind);
    }

    // Given outright, as earning enough for a skill by fighting would take long.
    G::GetPlayer().GetClicker(SATELLITE).SetExp(5000);
    game.Tap("GameMarketWindow/Dock/Panels/SATELLITE/Tabs/Skills");
    game.Wait(0.5);
    TapRow(SATELLITE, "Skills", "DURATION_BUST/Plain/Buy");
    Restart();
    EXPECT_EQ(G::GetPlayer().GetClicker(SATELLITE).GetSkillLevel(EnumSkillType::DURATION_BUST), 1u);
}

TEST_F(Army, SquadsOfOneTierMergeOnTheBoardAndTheHudReturns) {
    Recruit(SIMPLE, 20);
    game.Give("MERGE_HOUSE");
    game.Give("COIN", 1'000'000);
    OpenSection(SIMPLE);
    TapRow(SIMPLE, "Upgrades", "MergeInfoField/Open");
    game.Wait(0.7);
    // At 0.7 seconds the board has no pieces yet; at 1.3 it must have them all.
    EXPECT_TRUE(Pieces("/MergeClicker").empty());
    game.Wait(0.6);
    EXPECT_FALSE(game.LookAround().HasWindow("GameMarketWindow"));
    game.Tap("MergeTotalDamageWindow/Rows/Info/Open");  // Opens what is open already.

    const std::vector<Vec2> at = Pieces("/MergeClicker");
    ASSERT_EQ(at.size(), 20u);
    // Two of tier 0 become one of tier 1 in the second one's slot, which leaves 19 squads and the
    // first slot free.
    game.Drag(at[0], at[1]);
    game.Drag(at[6], at[1]);  // Of another tier by now.
    EXPECT_EQ(TiersOf(SIMPLE).size(), 19u);
    // A second pair makes another tier 1, and 18 squads. It moves to the free first slot and then
    // merges into the other, which gives one of tier 2 and 17 squads in all.
    game.Drag(at[2], at[3]);
    game.Drag(at[3], at[0]);  // To a free slot.
    game.Drag(at[0], at[1]);
    // Buys one new squad of tier 0, back to 18.
    game.Tap("MergeTotalDamageWindow/Rows/Upgrade/Plain/Buy");
    EXPECT_EQ(Pieces("/MergeClicker").size(), 18u);

    game.Tap("MergeButtonWindow/Close");
    EXPECT_TRUE(game.LookAround().HasWindow("GameMarketWindow"));
    EXPECT_FALSE(game.LookAround().HasWindow("TierViewWindow"));
    EXPECT_EQ(CameraManager::GetActiveCamera().type, CameraTypeEnum::FIRST_GRADE);
    Restart();
    Tiers expected(18, 0);
    // Four squads went into the one of tier 2. The 16 untouched and the one bought make 17 of tier
    // 0.
    expected[0] = 2;
    EXPECT_EQ(TiersOf(SIMPLE), expected);
}

TEST_F(Army, ChipsRaiseATanksTierInAHangarThatWasEmpty) {
    game.Give("TANKS_MERGE");
    game.Give("CHIP", 14);
    game.Give("COIN", 1'000'000);
    OpenHangar();
    // No tank has been recruited, so the hangar has to open with nothing to add up.
    EXPECT_EQ(game.LookAround().FindText("TankMergeTotalDamageWindow/Total/Label")->text, "0");
    game.Tap("TankMergeTotalDamageWindow/Rows/Upgrade/Plain/Buy");
    game.Tap("HangarWithUpgradeWindow/TankUpgrade/Buy");
    game.TapOver("HangarWithUpgradeWindow/TankUpgrade/Buy");
    // Five of the 14 chips are gone after both taps.
    EXPECT_EQ(Save::Inventory().GetConsumableItemAmount(EnumConsumable::CHIP), 9u);
    // With chips there is nothing to drag, so no tank may be offered as a piece.
    EXPECT_TRUE(Pieces("/TankHangarView").empty());

    game.Tap("HangarButtonWindow/Close");
    EXPECT_TRUE(game.LookAround().HasWindow("CoinsCounterWindow"));
    EXPECT_EQ(CameraManager::GetActiveCamera().type, CameraTypeEnum::HOUSES);
    Restart();
    EXPECT_EQ(TiersOf(PANZER).front(), 1u);
}

TEST_F(Army, TanksMergeInTheOtherModeAndAHastyCloseLeavesNoWindows) {
    G::GetSession()->SetUpgradeTanksType(EnumUpgradeTanksType::MERGING);
    game.Give("TANKS_MERGE");
    Recruit(PANZER, 5);
    // Opened without the helper's wait, so that Close comes while the hangar is still opening. A
    // second later no window of it may have turned up.
    UI::GetWindow<HangarButtonWindow>()->OpenHangar();
    game.Tap("HangarButtonWindow/Close");
    game.Wait(1);
    EXPECT_FALSE(game.LookAround().HasWindow("TankMergeTotalDamageWindow"));

    OpenSection(PANZER);
    TapRow(PANZER, "Upgrades", "TankMergeInfoField/Open");
    game.Wait(1);
    const std::vector<Vec2> at = Pieces("/TankHangarView");
    ASSERT_EQ(at.size(), 5u);
    game.Drag(at[0], at[1]);
    // The target is of tier 1 by now and this tank of tier 0, so nothing merges: five tanks less
    // the one merged away leave four.
    game.Drag(at[2], at[1]);
    EXPECT_EQ(TiersOf(PANZER), (Tiers{1, 0, 0, 0}));
    game.Tap("HangarButtonWindow/Close");
    Restart();
    EXPECT_EQ(TiersOf(PANZER).front(), 1u);
}

TEST_F(Army, TanksBoughtIntoAFullHangarNeverMakeASixth) {
    G::GetSession()->SetUpgradeTanksType(EnumUpgradeTanksType::MERGING);
    game.Give("TANKS_MERGE");
    game.Give("COIN", 1'000'000'000'000'000);
    // Five fill the hangar, so each purchase below has to find room by other means than a new
    // place.
    Recruit(PANZER, 5);
    OpenHangar();
    for (int i = 0; i < 12; ++i) {
        game.Tap("TankMergeTotalDamageWindow/Rows/Upgrade/Plain/Buy");
        EXPECT_EQ(Group(PANZER).ClickersCount(), 5);
        EXPECT_EQ(Pieces("/TankHangarView").size(), 5u);
        // The group, the pieces and the tier labels are counted apart, as a label or piece left
        // behind would not show in the group's own count.
        EXPECT_EQ(Look::FindObject("TankTierViewWindow/Labels")->Children().size(), 5u);
    }
}

TEST_F(Army, TheKeenPlayerMakesRoomInFullRanks) {
    Recruit(SIMPLE, 20);
    game.Give("MERGE_HOUSE");
    // The ranks are full at 20, so a tier above 0 means that the player merged by itself. It also
    // has to come back to the market.
    KeenPlayer(game).Play(15);
    EXPECT_GT(TiersOf(SIMPLE).front(), 0u);
    EXPECT_TRUE(game.LookAround().HasWindow("GameMarketWindow"));
}

TEST_F(Army, SpendingTheRobotsWholeChargeLeavesNone) {
    // The cast to a reference throws if the group is of another type, so the test stops here and
    // not at a bad call later.
    auto& robots = dynamic_cast<RobotClickerGroup&>(*G::GetPlayer().AddOrUpdateClicker(ROBOT));
    game.Step();
    // A press as soon as there is a point: at 1.2, and two volleys later.
    for (int volley = 0; volley < 5; ++volley) {
        ASSERT_TRUE(robots.TryFarm());
        robots.OnWindowButtonClick();
    }
    // The charge must be exactly zero: a remainder left by the five volleys fails.
    EXPECT_EQ(robots.GetPower(), 0);
}
// Another screen, such as a challenge or the daily gift, may hide the window before its way out has come up.
TEST_F(Army, TheBoardKeepsItsWayOutWhenItsWindowIsHiddenAsItOpens) {
    Recruit(SIMPLE, 4);
    game.Give("MERGE_HOUSE");
    UI::ShowWindow<MergeButtonWindow>()->TryOpenMerging();
    // Too early for the board to be ready; another test here still finds no pieces at 0.7 seconds.
    game.Wait(0.5);
    UI::HideWindow<MergeButtonWindow>();
    game.Wait(1);
    UI::GetOrCreateWindow<MergeButtonWindow>()->ShowAgain();
    game.Wait(1.5);
    // The tap works only if the way out came up after all, although its window was hidden while
    // the board opened.
    game.Tap("MergeButtonWindow/Close");
    EXPECT_TRUE(game.LookAround().HasWindow("GameMarketWindow"));
}

}  // namespace
