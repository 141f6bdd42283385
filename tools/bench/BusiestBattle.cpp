/*
 * Fills the running level with units and switches on the bonuses, to make a battle as crowded as
 * it gets. The report lists the size of each group and the bonuses that were really turned on.
 */
#include "bench/BusiestBattle.h"

#include <fmt/core.h>

#include "battle/units/BaseFarmer.h"
#include "core/G.h"
#include "core/Player.h"
#include "drive/Driver.h"
#include "progression/bonuses/PlayerBonuses.h"

namespace {
// Far past the purchases after which no group grows.
constexpr int PURCHASES = 150;
// Seconds to wait at the end, before the caller gets the report.
constexpr double MARCHING_IN = 8;
}  // namespace

std::vector<std::string> BusiestBattle::SetUp(Driver& driver) {
    driver.WaitForLevel();
    std::vector<std::string> report;
    using enum EnumClickerType;
    for (const EnumClickerType kind : {SIMPLE, PANZER, HELICOPTER, ROBOT, SATELLITE}) {
        BaseFarmer* group = nullptr;
        // Each purchase returns the group, so after the loop it is the grown one whose soldiers
        // are counted.
        for (int i = 0; i < PURCHASES; ++i) group = G::GetPlayer().AddOrUpdateClicker(kind);
        driver.Step();
        report.push_back(fmt::format("{} x{}", EnumName(kind), group->SoldiersCount()));
    }
    using enum EnumBonusType;
    for (const EnumBonusType bonus : {ATTACK, SPEED, MONEY}) G::GetPlayer().Bonuses().Unlock(bonus);
    // Lets the bar show the newly unlocked bonuses before their buttons are tapped.
    driver.Wait(0.5);
    for (const EnumBonusType bonus : {ATTACK, SPEED, MONEY}) {
        const std::string button = fmt::format("BonusesWindow/Dock/Bar/{}/Button", EnumName(bonus));
        // A button that cannot be tapped is left out of the report and does not stop the setup.
        if (driver.TapOver(button)) report.push_back(fmt::format("{} on", EnumName(bonus)));
    }
    driver.Wait(MARCHING_IN);
    return report;
}
