/*
 * Checks two parts of the battle HUD against the state behind them. The first test reads the boss
 * strip as a string of marks after each kill, across a change of location. The second fills a loot
 * list by hand and counts its rows before and after a clicker is hired.
 */
#include "battle/level/EnvironmentChanger.h"
#include "foundation/config/EnumHelper.h"
#include "foundation/pool/Assets.h"
#include "foundation/records/conf/ConfBosses.h"
#include "support/BattleScenario.h"
#include "ui/framework/UI.h"
#include "ui/hud/EnvironmentProgressionWindow.h"
#include "ui/hud/LootSubWindow.h"

using BossStrip = BattleScenario;

TEST_F(BossStrip, FollowsTheKillsIntoTheNextLocation) {
    UI::ShowWindow<EnvironmentProgressionWindow>();
    // Beaten, being fought, to come.
    const auto strip = [] {
        std::string marks;
        // The status serves as an index: 0 gives x, 1 gives * and 2 gives a dot, so the marks
        // depend on the order of the enum's values.
        for (const auto& item : UI::GetWindow<EnvironmentProgressionWindow>()->Items())
            marks += "x*."[static_cast<int>(item->Status())];
        return marks;
    };
    EXPECT_EQ(strip(), "*...");
    EXPECT_TRUE(game.LookAround().Shows("+ 2"));
    // Four marks become three after the fourth kill, when the strip starts over for the next
    // location.
    for (const char* expected : {"x*..", "xx*.", "xxx*", "*..", "x*."}) {
        KillBoss();
        game.Wait(1);
        WaitForBoss();
        game.Wait(1);
        EXPECT_EQ(strip(), expected);
    }
}

TEST_F(BossStrip, TheLootListLeavesOutWhatCannotDropYet) {
    ConfMainFarmLootLevel level;
    for (const auto type : {EnumConsumable::COIN, EnumConsumable::PANZER_SKILL_POINTS}) {
        level.loot.emplace_back().item = EnumHelper::LootIdFromConsumableType(type);
        level.loot.back().count = 3;
    }
    auto* list = Assets::Create<LootSubWindow>("UI/Hud/LootList");
    list->UpdateView(level);
    EXPECT_EQ(list->Object()->Children().size(), 1u);

    G::GetPlayer().AddOrUpdateClicker(EnumClickerType::PANZER);
    // Called without a level, the list keeps the loot it was given before and now shows the skill
    // points too, since a PANZER clicker is there.
    list->UpdateView();
    game.Step();
    EXPECT_EQ(list->Object()->Children().size(), 2u);
}
