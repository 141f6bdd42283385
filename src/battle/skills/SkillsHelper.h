// What each kind of unit pays for its skills with, and how much.
#pragma once

#include <string>

#include "foundation/records/Enums.h"

namespace SkillsHelper {

// The skill points that raise a skill from `level`.
constexpr int GetSkillPointCost(uint32_t level) {
    return static_cast<int>(level / 10 + 1);
}
// All the points that took a skill from 0 to `level`.
constexpr uint64_t GetSkillPointsSpent(uint32_t level) {
    const uint64_t decades = level / 10;
    return 5 * decades * (decades + 1) + level % 10 * (decades + 1);
}
// Throws for the kinds that have no skills.
EnumConsumable GetConsumableType(EnumClickerType type);
std::string GetSkillPointIconPath(EnumClickerType type, bool inText);
std::string GetSkillUpgradeEffectPath(EnumClickerType type);

}  // namespace SkillsHelper
