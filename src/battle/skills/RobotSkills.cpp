/*
 * Computes the lasers' damage and price from the two numbers that each laser type supplies.
 */
#include "battle/skills/RobotSkills.h"

#include <cmath>

#include "battle/target/FarmInfo.h"
#include "engine/math/Saturate.h"

// Level 1 gives exactly the base profit, as 0.8 + 0.2 is 1, and each further level adds 0.8 of it.
float RobotSkills::GetProfit(uint32_t level) const {
    return level == 0 ? 0 : BaseProfit() * (0.8f * level + 0.2f);
}
void RobotSkills::ApplyTo(AttackData& info, uint32_t level) const {
    info.Strength += GetProfit(level);
}
// The price grows exponentially, so it is capped to the integer's range instead of overflowing.
uint64_t RobotSkills::GetCost(uint32_t level) const {
    return Saturate<uint64_t>(std::pow(double{KOEF_COST}, level) * BaseCost());
}

std::string RobotSkills::GetInfo(uint32_t level) const {
    return GetRobotSkillProfit(level, [this](uint32_t at) { return GetProfit(at); });
}
