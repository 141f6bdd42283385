/*
 * Words the satellite's skills for the market and computes the chance of its double laser.
 * Duration and the two factors are shown as plain numbers, the chance as a percentage.
 */
#include "battle/skills/SatelliteSkills.h"

#include <algorithm>

#include "battle/balance/Curves.h"

using enum GameMarketInfoNumberFormat;

std::string SatelliteDurationBustSkill::GetInfo(uint32_t level) const {
    return GameMarket::InfoLine("skillDescAdditionalDuration", level, GetDuration, FLOAT);
}

std::string SatelliteLaserWidthSkill::GetInfo(uint32_t level) const {
    return GameMarket::InfoLine("skillDescPowerMultiplier", level, GetScaler, FLOAT);
}

std::string SatelliteWarmingTimeSkill::GetInfo(uint32_t level) const {
    return GameMarket::InfoLine("skillDescWarmMultiplier", level, GetScaler, FLOAT);
}

float SatelliteDoubleLaserChanceSkill::GetChance(uint32_t level) {
    // Level 0 is caught first, because level - 1 would wrap round. From level 1 on, the clamp
    // keeps the chance between 0.1 and 1.
    return level == 0 ? 0 : std::clamp(1.1f - Curves::Growth(0.99f, level - 1), 0.1f, 1.f);
}

std::string SatelliteDoubleLaserChanceSkill::GetInfo(uint32_t level) const {
    return GetChanceInfo(level, GetChance);
}
