/*
 * Picks the formula set of a unit kind with a switch and forwards the level or experience to it,
 * so callers need not know the namespaces of the kinds. Simple soldiers have no case of their own:
 * they are served by the default branches. The boss's health is computed here directly from the
 * shared curves.
 */
#include "battle/balance/BalanceHelper.h"

#include "battle/balance/Curves.h"
#include "battle/balance/UnitBalance.h"

using enum EnumClickerType;

// The result points to the base type but holds the kind's own record, and the shared pointer's
// deleter still destroys that full type.
std::shared_ptr<ConfBaseFarmLevel> BalanceHelper::Conf(EnumClickerType type, uint32_t level) {
    switch (type) {
        case PANZER: return std::make_shared<ConfSimpleGroupLevel>(TankBalance::Conf(level));
        case HELICOPTER: return std::make_shared<ConfHelicopterLevel>(HelicopterBalance::Conf(level));
        case ROBOT: return std::make_shared<ConfRobotGroupLevel>(RobotBalance::Conf(level));
        case TAP: return std::make_shared<ConfTapFarmLevel>(TapBalance::Conf(level));
        case SATELLITE: return std::make_shared<ConfSatelliteLevel>(SatelliteBalance::Conf(level));
        default: return std::make_shared<ConfSimpleGroupLevel>(SimpleClickerBalance::Conf(level));
    }
}

float BalanceHelper::TargetExpForLevel(EnumClickerType type, uint32_t level) {
    switch (type) {
        case PANZER: return TankBalance::ExpForLevel(level);
        case HELICOPTER: return HelicopterBalance::ExpForLevel(level);
        case SATELLITE: return SatelliteBalance::ExpForLevel(level);
        default: return 0;
    }
}

// Kinds without an experience curve stay at level 0, matching the target of 0 that
// TargetExpForLevel gives them.
int BalanceHelper::ExpLevel(EnumClickerType type, float exp) {
    switch (type) {
        case PANZER: return TankBalance::ExpLevel(exp);
        case HELICOPTER: return HelicopterBalance::ExpLevel(exp);
        case SATELLITE: return SatelliteBalance::ExpLevel(exp);
        default: return 0;
    }
}

std::string BalanceHelper::GetInfo(EnumClickerType type, int level) {
    switch (type) {
        case PANZER: return TankBalance::GetInfo(level);
        case HELICOPTER: return HelicopterBalance::GetInfo(level);
        case ROBOT: return RobotBalance::GetInfo(level);
        case TAP: return TapBalance::GetInfo(level);
        case SATELLITE: return SatelliteBalance::GetInfo(level);
        default: return SimpleClickerBalance::GetInfo(level);
    }
}

float BalanceHelper::FarmPointMaxHealth(uint32_t level) {
    if (level == 0) return 650;
    // Level 1 gives 1.64 * 2500 = 4100, and level 26 gives 1e8 + 1e9 = 1.1e9. The comparison also
    // guards LateGame, whose unsigned subtraction would wrap below level 25.
    return std::ceil(level <= Curves::LAST_EARLY_LEVEL ? Curves::Growth(1.64f, level) * 2500 : Curves::LateGame(level));
}
