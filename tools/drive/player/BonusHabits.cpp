/*
 * Upgrades bonuses and uses those that are ready. Each call presses at most one thing, so an
 * upgrade spreads over several turns: open the window, buy or add, and close it once neither can
 * be pressed.
 */
#include "drive/player/Habits.h"
#include "drive/player/KeenPlayer.h"

bool Habits::UpgradeBonuses(KeenPlayer& player) {
    if (!player.Sees().HasWindow("BonusesUpgradeWindow")) {
        // The badge is tested first because TimeFor starts its 60 seconds as soon as it answers
        // true.
        return Look::FindObject("BonusesUpgradeButtonWindow/Button/Badge") && player.TimeFor("bonus cards", 60) &&
               player.Press("BonusesUpgradeButtonWindow/Button");
    }
    if (player.PressAny("BonusesUpgradeWindow", "/Buy")) {
        player.Note("first bonus upgrade");
        return true;
    }
    return player.PressAny("BonusesUpgradeWindow", "/Add") || player.Press("BonusesUpgradeWindow/Panel/Close");
}

bool Habits::UseBonuses(KeenPlayer& player) {
    for (const char* bonus : {"MONEY", "ATTACK", "SPEED", "AIR_STRIKE"})
        if (player.Press(std::string("BonusesWindow/Dock/Bar/") + bonus + "/Button")) return true;
    // Even a keen player sits through only so many videos.
    for (const char* offer : {"RewardAirStrikeWindow/Button", "RewardBonusWindow/Button"})
        if (player.Sees().FindTarget(offer) && player.TimeFor(offer, 300)) return player.Press(offer);
    return false;
}
