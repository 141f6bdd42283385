// The unit formulas by kind, for callers that serve every kind alike, and the boss's hit points.
#pragma once

#include <memory>
#include <string>

#include "foundation/records/Enums.h"

struct ConfBaseFarmLevel;

namespace BalanceHelper {

std::shared_ptr<ConfBaseFarmLevel> Conf(EnumClickerType type, uint32_t level);
float TargetExpForLevel(EnumClickerType type, uint32_t level);
int ExpLevel(EnumClickerType type, float exp);
// What the next level changes, for the market.
std::string GetInfo(EnumClickerType type, int level);
float FarmPointMaxHealth(uint32_t level);

}  // namespace BalanceHelper
