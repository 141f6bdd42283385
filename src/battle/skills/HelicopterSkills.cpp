/*
 * Works out what the helicopter's skills do at a level and words it for the market. The same
 * static functions serve the effect and the text, so a change to a formula shows in both.
 */
#include "battle/skills/HelicopterSkills.h"

#include <cmath>

#include "battle/balance/UnitBalance.h"
#include "battle/target/FarmInfo.h"
#include "engine/math/Random.h"

std::string ArcanePower::GetInfo(uint32_t level) const {
    return GameMarket::InfoLine("skillDescBaseRocketPower", level, GetSpellPower, GameMarketInfoNumberFormat::PERCENT);
}

// Assigns the factor instead of multiplying, so it replaces any gain that was set on the attack
// before.
void Foresight::ApplyTo(AttackData& info, uint32_t level) const {
    info.Exp = GetExpGain(level);
}
std::string Foresight::GetInfo(uint32_t level) const {
    return GetExpInfo(level, GetExpGain);
}

// The larger salvo gains a rocket for every three full levels: none at level 2, one at level 3,
// two at level 7.
int MultiplyRocketCount::GetRocketCount(uint32_t level) {
    return HelicopterBalance::PowerGunRocketCount(level) + static_cast<int>(level / 3);
}

// The part of the curve above 1 is spread over the full larger salvo, so a bigger salvo makes the
// chance smaller. At level 10 that part is about 0.9.
float MultiplyRocketCount::GetChance(uint32_t level) {
    const float averageSalvo = std::pow(static_cast<float>(level), 1.05f) * 0.08f + 1;
    return (averageSalvo - 1) / static_cast<float>(GetRocketCount(level));
}

// Rolls anew on each call, so a caller must keep the result for the whole salvo.
int MultiplyRocketCount::RandomizeRocketCount(uint32_t level) {
    return GetChance(level) > Random::Range(0.f, 1.f) ? GetRocketCount(level)
                                                      : HelicopterBalance::PowerGunRocketCount(level);
}

// Shows the size of the larger salvo, not weighted by its chance, which GetInfo adds as a line of
// its own.
std::string MultiplyRocketCount::GetAverageInfo(uint32_t level) {
    return GameMarket::InfoLine("skillDescRocketCount", level, GetRocketCount, GameMarketInfoNumberFormat::INT);
}

std::string MultiplyRocketCount::GetInfo(uint32_t level) const {
    return GetAverageInfo(level) + GetChanceInfo(level, GetChance);
}
