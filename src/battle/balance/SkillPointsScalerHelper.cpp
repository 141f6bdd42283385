/*
 * Computes the spell book's skill point multiplier and its upgrade price, choosing by unit kind
 * between tanks and the helicopter. Both kinds share one linear multiplier, while their prices
 * grow at the same rate from different bases.
 */
#include "battle/balance/SkillPointsScalerHelper.h"

#include "battle/balance/Curves.h"
#include "progression/market/GameMarket.h"

namespace SkillPointsScalerHelper {

float GetScaler(EnumClickerType type, uint32_t level) {
    if (type == EnumClickerType::PANZER) return TankSkillPointsScaler(level);
    return type == EnumClickerType::HELICOPTER ? HelicopterSkillPointsScaler(level) : 0;
}

float TankSkillPointsScaler(uint32_t level) {
    // Level 0 gives 1 and level 5 gives 1.5.
    return 1 + 0.1f * static_cast<float>(level);
}
float HelicopterSkillPointsScaler(uint32_t level) {
    return TankSkillPointsScaler(level);
}

uint32_t GetScalerCost(EnumClickerType type, uint32_t level) {
    if (type == EnumClickerType::PANZER) return TankSkillPointsScalerCost(level);
    return type == EnumClickerType::HELICOPTER ? HelicopterSkillPointsScalerCost(level) : 0;
}

uint32_t TankSkillPointsScalerCost(uint32_t level) {
    // Costs 3000 at level 0 and 5400 at level 1. From level 25 the product no longer fits 32 bits,
    // so it has to saturate.
    return Saturate<uint32_t>(Curves::Growth(1.8f, level) * 3000);
}
uint32_t HelicopterSkillPointsScalerCost(uint32_t level) {
    return Saturate<uint32_t>(Curves::Growth(1.8f, level) * 90'000);
}

std::string GetSpellbookUpgradeDescription(EnumClickerType type, uint32_t level) {
    // Binds the kind, leaving a function of the level alone for the info line to evaluate.
    const auto scaler = [type](uint32_t at) { return GetScaler(type, at); };
    return GameMarket::InfoLine("skillDescSkillPoints", level, scaler, GameMarketInfoNumberFormat::FLOAT);
}

}  // namespace SkillPointsScalerHelper
