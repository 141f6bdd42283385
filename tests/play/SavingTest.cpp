// When the game writes its save, and what a player finds at the next start.
#include <limits>
#include <nlohmann/json.hpp>

#include "battle/units/BaseFarmer.h"
#include "core/loading/Loader.h"
#include "core/save/GameData.h"
#include "core/state/ArmyData.h"
#include "core/state/MainTargetSaveData.h"
#include "engine/platform/Files.h"
#include "progression/city/Bank.h"
#include "services/notifications/NotificationController.h"
#include "support/PlayScenario.h"
#include "ui/framework/UI.h"
#include "ui/hud/CoinsCounterWindow.h"

using enum EnumClickerType;

namespace {

class SavingTest : public BattleScenario {
protected:
    // What a crash at this moment would leave.
    static float SavedBossHealth() {
        // The file is read into a record of its own, so the running boss is untouched and only
        // what has been written counts.
        MainTargetSaveData target;
        GameData file("");
        file.RegisterPersistentStructure(target);
        file.Load();
        return target.Data().RemainingPointsPercent;
    }

    Subscriptions feature;
};

TEST_F(Scenario, TheLoadingBarFillsInStepsAndThenGoes) {
    game.Start();
    // The reference turns false once the view is destroyed, which ends the loop below; 240 frames
    // are the limit if it never goes.
    const Ref<LoaderView> view = Scenes::FindComponent<LoaderView>();
    std::vector<float> steps;
    int framesFull = 0;
    // Each look is at the end of a frame, where the screen is drawn.
    for (int frame = 0; view && frame < 240; ++frame, game.Step()) {
        // Only changes are recorded, so the list shows the order of the steps and not how long
        // each one lasted.
        if (steps.empty() || steps.back() != view->Amount()) steps.push_back(view->Amount());
        if (view->Amount() == 1) {
            ++framesFull;
            EXPECT_FALSE(UI::IsVisible<CoinsCounterWindow>()) << "the HUD came before the bar went";
        }
    }

    EXPECT_FALSE(view);
    EXPECT_THAT(steps, testing::IsSupersetOf({0.2f, 0.4f, 0.5f, 0.6f, 0.9f, 1.0f}));
    EXPECT_TRUE(std::ranges::is_sorted(steps));
    // Long enough for a player to see the bar full.
    EXPECT_GE(framesFull, 6);
    EXPECT_TRUE(G::GetSession()->IsLevelReady());
}

TEST_F(Scenario, AQuitDuringStartUpPlansTheRemindersAndWritesNoSave) {
    game.Start();
    while (!FindRunScoped<NotificationController>()) game.Step();
    // The reminders already have their controller but there is no session yet; the quit has to
    // fall between these two.
    ASSERT_FALSE(G::GetSession());
    game.Quit();
    const auto reminders = nlohmann::json::parse(Files::Read(dataDirectory.Path() / "notifications.json").value());
    EXPECT_FALSE(reminders.at("notifications").empty());
    EXPECT_FALSE(std::filesystem::exists(dataDirectory.Path() / "game.dat"));
}

TEST_F(SavingTest, ProgressSurvivesAQuitAndARebuiltLevel) {
    KillBoss();
    WaitForBoss();
    // A quarter of the second boss, which therefore has 4100 points: 1025 / 4100 leaves 0.75.
    Hit(1025);
    G::GetPlayer().GetClicker(TAP).SetLevel(7);
    G::GetPlayer().SetSkillLevel(EnumSkillType::TANK_BOOST, 3);
    const auto expectProgress = [] {
        EXPECT_EQ(Boss()->GetLevel(), 1);
        EXPECT_FLOAT_EQ(Boss()->HealthPercent(), 0.75f);
        // The 650 points of the first boss and the 1025 dealt to the second make 1675.
        EXPECT_GE(Coins(), 1675u);
        EXPECT_EQ(G::GetPlayer().GetFarmerLevel(TAP), 7);
        EXPECT_EQ(G::GetPlayer().GetSkillLevel(EnumSkillType::TANK_BOOST), 3u);
    };

    // First only the level is rebuilt within the running game, then the whole game starts again
    // from its file.
    G::GetSession()->Restart();
    WaitForBoss();
    expectProgress();
    Restart(3600);
    expectProgress();
}

TEST_F(SavingTest, LeavingAtAnyFrameOfTheLoadKeepsTheArmy) {
    G::GetPlayer().GetClicker(TAP).SetLevel(7);
    game.Restart();
    // The player leaves after 0, 1, 2 and so on up to 15 frames of a load. Each round starts from
    // what the last one left, so an army lost in any of them is still missing at the end.
    for (int frames = 0; frames < 16; ++frames) {
        game.Step(frames);
        game.Away(1);
        game.Restart();
    }
    WaitForBoss();
    EXPECT_EQ(G::GetPlayer().GetFarmerLevel(TAP), 7);
}

TEST_F(SavingTest, TheAutosaveWaitsForWhatIsUnpaid) {
    // Half of the first boss's 650 points; the later hit of 162.5 takes another quarter.
    Hit(325);
    game.Wait(G::AUTOSAVE_INTERVAL);
    EXPECT_EQ(SavedBossHealth(), 0.5f);

    bool isUnpaid = true;
    G::PostponeAutosaveWhile(feature, [&] { return isUnpaid; });
    Hit(162.5f);
    game.Wait(G::AUTOSAVE_INTERVAL);
    EXPECT_EQ(SavedBossHealth(), 0.5f);
    isUnpaid = false;
    // The postponed save comes within two frames of the payment and does not wait for another
    // interval.
    game.Step(2);
    EXPECT_EQ(SavedBossHealth(), 0.25f);
}

TEST_F(SavingTest, WhatIsPaidAtQuitIsSavedEvenIfAnotherFeatureFails) {
    // The failing handler is connected first: its exception must be logged without keeping the
    // next one from paying its 40 coins.
    G::OnSettleUp().Connect(feature, [] { throw std::runtime_error("no prize"); });
    G::OnSettleUp().Connect(feature, [] { Save::Inventory().AddConsumableItem(EnumConsumable::COIN, 40); });
    Restart();
    EXPECT_EQ(Coins(), 40u);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("no prize")));
}

TEST_F(SavingTest, ADamagedSaveIsMendedAsItLoads) {
    DataClicker tap;
    tap.type = TAP;
    tap.level = static_cast<uint32_t>(-3);
    tap.exp = std::numeric_limits<float>::infinity();
    tap.skills = {{12345, 2}};
    // While the level is rebuilt nothing writes over the records.
    G::GetSession()->Restart();
    // The same group twice: one must remain, at level 1, with no experience and without the
    // unknown skill.
    Save::Clickers().SetState({tap, tap});
    // A level below zero becomes the first boss, and a health that is not a number becomes full
    // health, 650.
    Save::MainTarget().SetData({-1, std::numeric_limits<float>::quiet_NaN()});
    WaitForBoss();

    EXPECT_EQ(Boss()->GetLevel(), 0);
    EXPECT_EQ(Boss()->CurrentHp(), 650);
    ASSERT_EQ(G::GetPlayer().AllClickers().size(), 1u);
    const BaseFarmer& group = G::GetPlayer().GetClicker(TAP);
    EXPECT_EQ(group.GetLevel(), 1);
    EXPECT_EQ(group.Exp(), 0);
    EXPECT_TRUE(group.Skills().empty());
    // Only the skill and the level are reported, once each although the record is there twice; the
    // rest is mended silently.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Doesnt has skill with id12345"),
                                                       testing::HasSubstr("TAP group at level -3")));
}

class RebuiltLevel : public PlayScenario {
protected:
    static std::vector<std::string> Windows() {
        std::vector<std::string> names = Look::VisibleWindows();
        std::ranges::sort(names);
        return names;
    }
    // The bank belongs to the current level, so ask for it again after a rebuild instead of
    // keeping the reference.
    static Bank& TheBank() { return G::GetLevel()->GetBank(); }
    void WaitForHangar() {
        ASSERT_TRUE(game.WaitUntil([] { return G::GetLevel()->Hangar() != nullptr; }, 10));
        game.Wait(1);
    }
};

TEST_F(RebuiltLevel, ShowsWhatTheFirstShowedAndPaysNoTimeAwayTwice) {
    // The cap is raised a hundred levels because a full bank would hide a second payment.
    game.Give("TANKS_MERGE");
    while (TheBank().CapLevel() < 100) TheBank().IncCapLevel();
    TheBank().IncSpeedLevel();
    Restart(100);
    WaitForHangar();
    const std::vector<std::string> windows = Windows();
    const float coins = TheBank().CurrentCoins();
    // The sum must be well above the tolerance of 5 used at the end, or time away paid twice could
    // go unnoticed.
    ASSERT_GT(coins, 40);

    G::GetSession()->BuildLevel();
    WaitForBoss();
    WaitForHangar();
    EXPECT_EQ(Windows(), windows);
    EXPECT_NEAR(TheBank().CurrentCoins(), coins, 5);
}

}  // namespace
