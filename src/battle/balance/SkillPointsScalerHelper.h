// The spell book: how many skill points an experience level gives, and the coins that the book's next level costs.
#pragma once

#include <string>

#include "foundation/records/Enums.h"

namespace SkillPointsScalerHelper {

// 0 for the kinds that have no spell book.
float GetScaler(EnumClickerType type, uint32_t level);
float TankSkillPointsScaler(uint32_t level);
float HelicopterSkillPointsScaler(uint32_t level);

uint32_t GetScalerCost(EnumClickerType type, uint32_t level);
uint32_t TankSkillPointsScalerCost(uint32_t level);
uint32_t HelicopterSkillPointsScalerCost(uint32_t level);

std::string GetSpellbookUpgradeDescription(EnumClickerType type, uint32_t level);

}  // namespace SkillPointsScalerHelper
