/*
 * Applies the tank skills to one attack and writes their description lines. Each skill reads its
 * numbers from the static level curves in its class, and hands the same curves to the text
 * helpers, so a changed formula reaches both the battle and the description.
 */
#include "battle/skills/TankSkills.h"

#include "battle/target/FarmInfo.h"
#include "engine/math/Random.h"

namespace {

// Multiplies what earlier skills left in the attack, so two crits that both succeed stack their
// factors, and the later one decides DamageType. A failed roll leaves the attack untouched.
void RollCrit(AttackData& info, FarmType type, float chance, float strengthMultiplier, float expMultiplier) {
    if (chance < Random::Range(0.f, 1.f)) return;
    info.Strength *= strengthMultiplier;
    info.Exp *= expMultiplier;
    info.DamageType = type;
}

}  // namespace

void Strength::ApplyTo(AttackData& info, uint32_t level) const {
    info.Strength = info.DefaultStrength * GetPower(level);
}

std::string Strength::GetInfo(uint32_t level) const {
    return GameMarket::InfoLine("skillDescBaseShootPower", level, GetPower, GameMarketInfoNumberFormat::PERCENT);
}

// The gain replaces Exp outright instead of scaling DefaultExp: level 5 gives 1.4.
void BrainBoost::ApplyTo(AttackData& info, uint32_t level) const {
    info.Exp = GetExpGain(level);
}
std::string BrainBoost::GetInfo(uint32_t level) const {
    return GetExpInfo(level, GetExpGain);
}

void CriticalStomp::ApplyTo(AttackData& info, uint32_t level) const {
    RollCrit(info, FarmType::CRIT, GetCritChance(level), GetCritMult(level), GetExpMultiplayer(level));
}

std::string CriticalStomp::GetInfo(uint32_t level) const {
    return GetCritInfo(level, GetCritMult) + GetChanceInfo(level, GetCritChance) + GetExpInfo(level, GetExpMultiplayer);
}

void SuperCriticalStomp::ApplyTo(AttackData& info, uint32_t level) const {
    RollCrit(info, FarmType::SUPER_CRIT, GetChance(level), GetPowerMultiplier(level), GetExpMultiplayer(level));
}

std::string SuperCriticalStomp::GetInfo(uint32_t level) const {
    return GetCritInfo(level, GetPowerMultiplier) + GetChanceInfo(level, GetChance) +
           GetExpInfo(level, GetExpMultiplayer);
}
