/*
 * Turns levels and experience into the numbers that units fight and are priced with. Each Conf
 * gathers its kind's separate formulas into one record, and each GetInfo that is defined here
 * passes the same formulas to the market's text, so both follow a change to a formula. Soldier
 * prices derive from the power that a level adds, and taps reuse the soldiers' power. Tanks, the
 * helicopter and the satellite have price curves of their own. Soldier power and the tank count
 * also read the current session, so a session must exist before they are called.
 */
#include "battle/balance/UnitBalance.h"

#include <algorithm>
#include <array>

#include "battle/balance/Curves.h"
#include "core/G.h"
#include "core/Session.h"
#include "core/state/PlayerProgress.h"
#include "progression/market/GameMarket.h"

using Curves::Growth;
using enum GameMarketInfoNumberFormat;

namespace SimpleClickerBalance {
namespace {

// Up to here a level only adds a squad.
constexpr uint32_t LAST_PLAIN_LEVEL = 10;

float Scaler() {
    return G::GetSession()->ShootType() == 0 ? DEFAULT_SCALER : SCALER;
}
float ArmyPower(uint32_t level) {
    return CurrentPower(level) * static_cast<float>(CurrentAmount(level));
}

}  // namespace

ConfSimpleGroupLevel Conf(uint32_t level) {
    ConfSimpleGroupLevel conf;
    conf.farmsCount = CurrentAmount(level);
    // The delay grows by the same factor that CurrentPower puts into each hit, so damage over time
    // is equal in both shooting modes.
    conf.farmDelay = ClickRate() * Scaler();
    conf.farmLevelConf.farmPoints = CurrentPower(level);
    return conf;
}

float CurrentPower(uint32_t level) {
    // Returning early also keeps level 0, with its zero squads, away from the division below.
    if (level <= LAST_PLAIN_LEVEL) return Scaler();
    // At level 11 the old army is 7 squads of power 1.9, 13.3 in all. Spread over 11 real squads,
    // that is about 1.21 each before scaling.
    return Scaler() *
           (OldPower(level) * static_cast<float>(OldAmount(level)) / static_cast<float>(CurrentAmount(level)));
}

uint32_t CurrentAmount(uint32_t level) {
    return std::min(level, MAX_SQUADS);
}

float OldPower(uint32_t level) {
    if (level <= LAST_PLAIN_LEVEL) return 1;
    // The boost follows the place in the four-level cycle: level 29 gives 1.1, level 30 gives
    // 1.15, and level 31 falls back to 1 as the growth exponent steps up.
    const float lateBoost = level <= 28 ? 1 : 1 + 0.05f * static_cast<float>((level + 1) % 4);
    // The division is in integers, so the exponent rises once in four levels: 1 for levels 11 to
    // 14, then 2 from level 15. The early return above keeps the unsigned subtraction from
    // wrapping.
    return Growth(1.9f, (level + 1) / 4 - 2) * lateBoost;
}

uint32_t OldAmount(uint32_t level) {
    return level <= LAST_PLAIN_LEVEL ? level : (level + 1) % 4 + 7;
}

float GetTierMult(int tier) {
    constexpr std::array<float, 10> MULTIPLIERS{1, 1.4f, 2.1f, 3.2f, 5, 8, 13, 21, 34, 55};
    // A tier outside 0 to 9 counts as 1, the same as tier 0.
    return tier >= 0 && tier < std::ssize(MULTIPLIERS) ? MULTIPLIERS[tier] : 1;
}

uint64_t Cost(uint32_t level) {
    const float gain = ArmyPower(level + 1) - ArmyPower(level);
    // Once the power overflows, the difference is no number; that must not make the level free.
    if (std::isnan(gain)) return UINT64_MAX;
    // Dividing by the scaler takes the shooting mode back out of the price. The first squad adds a
    // power of 1 and has 5 seconds to pay back, so it costs 5 in either mode.
    return Saturate<uint64_t>(HelperCostInTime(level + 1) * gain / Scaler());
}

double HelperCostInTime(uint32_t level) {
    constexpr std::array<double, 5> FIRST{1, 5, 10, 20, 30};
    if (level < FIRST.size()) return FIRST[level];
    // Level 13 takes about 72 seconds, and the switch to the steeper rate lifts level 14 to about
    // 139.
    return 40 * Growth(level <= 13 ? 1.06f : 1.12f, level - 3);
}

std::string GetInfo(int level) {
    return GetCountInfo(level) + GetPowerInfo(level);
}
std::string GetCountInfo(uint32_t level) {
    return GameMarket::InfoLine("skillDescCount", level, CurrentAmount, INT);
}
std::string GetPowerInfo(uint32_t level) {
    return GameMarket::InfoLine("skillDescPower", level, CurrentPower, FLOAT);
}

}  // namespace SimpleClickerBalance

namespace TapBalance {

ConfTapFarmLevel Conf(uint32_t level) {
    ConfTapFarmLevel conf;
    conf.farmPoints = Power(level);
    return conf;
}

float Power(uint32_t level) {
    return SimpleClickerBalance::CurrentPower(level);
}
uint32_t Amount(uint32_t level) {
    return SimpleClickerBalance::OldAmount(level);
}

// A level at which the amount falls further than the power rises is free.
uint64_t Cost(uint32_t level) {
    // From level 10 to 11, in the default shooting mode, the total goes from 10 * 1 to 7 * 1.21,
    // about 8.5, so the difference is negative.
    const auto total = [](uint32_t at) { return Power(at) * static_cast<float>(Amount(at)); };
    return Saturate<uint64_t>(HelperCostInTime(level + 1) * (total(level + 1) - total(level)));
}

double HelperCostInTime(uint32_t level) {
    constexpr std::array<double, 4> FIRST{1, 10, 20, 30};
    return level < FIRST.size() ? FIRST[level] : 40 * Growth(1.12f, level - 3);
}

}  // namespace TapBalance

namespace TankBalance {

ConfSimpleGroupLevel Conf(uint32_t level) {
    ConfSimpleGroupLevel conf;
    conf.farmsCount = GetCurrentAmount(level);
    conf.farmDelay = ClickRate(level);
    conf.farmLevelConf.farmPoints = Power(level);
    return conf;
}

uint32_t GetCurrentAmount(uint32_t level) {
    const bool merging = G::GetSession()->UpgradeTanksType() == EnumUpgradeTanksType::MERGING;
    // The two counts part at level 20, where merging gives 6 tanks and the clamped count stays at
    // 5.
    return merging ? CurrentAmount(level) : ClampedCurrentAmount(level);
}

uint32_t ClampedCurrentAmount(uint32_t level) {
    return std::min(CurrentAmount(level), MAX_TANKS);
}

uint32_t CurrentAmount(uint32_t level) {
    if (level < 3) return 1;
    if (level < 5) return 2;
    // Level 5 gives 3 tanks, level 10 gives 4 and level 15 gives 5.
    return level / 5 + 2;
}

float ClickRate(uint32_t level) {
    // Multiplying by the tank count makes the whole group fire level / 15 shots a second: at level
    // 15, five tanks fire every 5 seconds each. Level 0 is caught first to avoid dividing by zero.
    return level == 0 ? 0 : 15 / static_cast<float>(level) * static_cast<float>(ClampedCurrentAmount(level));
}

float StompingPower(uint32_t expLevel) {
    return std::nearbyint(0.7f * std::pow(static_cast<float>(expLevel + 3), 1.8f));
}

float ExpForLevel(uint32_t level) {
    constexpr std::array<float, 4> FIRST{1.9f, 5, 9, 15};
    return level < FIRST.size() ? FIRST[level] : Curves::Experience(level, 1.08f);
}

int ExpLevel(float exp) {
    // A threshold must be exceeded: exactly 1.9 experience is still level 0, and 6 is level 2.
    return Curves::LevelReached(exp, ExpForLevel, false);
}

uint64_t Cost(uint32_t level) {
    if (level > Curves::LAST_EARLY_LEVEL) return Saturate<uint64_t>(Curves::LateGame(level));
    const float base = level <= 5 ? 100 : level <= 10 ? 250 : level <= 15 ? 400 : 500;
    return Curves::CeilPrice(Growth(1.8f, level) * base);
}

uint64_t GetUpgradeCost(uint32_t tankTier) {
    // The 64-bit constant widens the product before it can overflow. Tier 0 costs 5 and tier 3
    // costs 20.
    return uint64_t{5} * tankTier + 5;
}

std::string GetInfo(int level) {
    return GetCountInfo(level) + GetClickRateInfo(level);
}
std::string GetCountInfo(uint32_t level) {
    return GameMarket::InfoLine("skillDescCount", level, GetCurrentAmount, INT);
}
std::string GetClickRateInfo(uint32_t level) {
    return GameMarket::InfoLine("skillDescShootRate", level, ClickRate, FLOAT);
}

}  // namespace TankBalance

namespace HelicopterBalance {

ConfHelicopterLevel Conf(uint32_t level) {
    ConfHelicopterLevel conf;
    conf.powerGunRocketCount = static_cast<float>(PowerGunRocketCount(level));
    return conf;
}

float GetManaRegen(uint32_t level) {
    return 0.1f * std::pow(static_cast<float>(level), 1.15f) + 3;
}
float GetManaCost(int expLevel) {
    return 5 * static_cast<float>(expLevel) + 200;
}

float PowerAttackStrength(int expLevel, float baseSpellPower) {
    return baseSpellPower * 200 * std::pow(static_cast<float>(expLevel + 5), 1.6f);
}

float ExpForLevel(uint32_t level) {
    constexpr std::array<float, 4> FIRST{1, 10, 20, 35};
    return level < FIRST.size() ? FIRST[level] : Curves::Experience(level, 1.12f);
}

int ExpLevel(float exp) {
    // Unlike for tanks, meeting a threshold is enough here: exactly 1 experience already gives
    // level 1.
    return Curves::LevelReached(exp, ExpForLevel, true);
}

uint64_t Cost(uint32_t level) {
    return Curves::CeilPrice(Growth(1.06f, level) * 20'000);
}

std::string GetInfo(int level) {
    return GetClickRateInfo(level);
}
std::string GetClickRateInfo(int level) {
    return GameMarket::InfoLine("skillDescEnergyRegen", level, GetManaRegen, FLOAT);
}

}  // namespace HelicopterBalance

ConfRobotGroupLevel RobotBalance::Conf(uint32_t level) {
    ConfRobotGroupLevel conf;
    conf.maxCharges = GetChargesCap(level);
    conf.chargePerAttack = GetChargeValue(level);
    conf.attackRate = GetAttackRate(level);
    conf.farmsCount = GetRobotsCount(level);
    conf.baseDamage = GetBaseDamage(level);
    return conf;
}

namespace SatelliteBalance {

ConfSatelliteLevel Conf(uint32_t level) {
    ConfSatelliteLevel conf;
    conf.attackRate = AttackRate(level);
    conf.attackPower = AttackPower(level);
    conf.attackDuration = AttackDuration(level);
    return conf;
}

float AttackRate(uint32_t level) {
    // Starts at 15 and shrinks with the level, reaching the floor of 10 at level 61.
    return std::clamp(1.03f - Growth(1.03f, level) + 15, 10.f, 15.f);
}
float AttackDuration(uint32_t level) {
    // Grows from 4 at level 1 to the cap of 8 at level 34.
    return std::clamp(Growth(1.05f, level) - 1.05f + 4, 4.f, 8.f);
}
float AttackPower(uint32_t level) {
    return 250'000 * static_cast<float>(level) + 1'000'000;
}
float ExpForLevel(uint32_t level) {
    return HelicopterBalance::ExpForLevel(level);
}
int ExpLevel(float exp) {
    return HelicopterBalance::ExpLevel(exp);
}
uint64_t Cost(uint32_t level) {
    // The price meets CeilPrice's 32-bit limit at level 12 and stays at 2,147,483,647 from there
    // on.
    return Curves::CeilPrice(Growth(1.07f, level) * 1e9f);
}

std::string GetInfo(int level) {
    return GameMarket::InfoLine("skillDescPower", level, AttackPower, BIG_NUMBER) +
           GameMarket::InfoLine("skillDescDuration", level, AttackDuration, FLOAT) +
           GameMarket::InfoLine("skillDescRate", level, AttackRate, FLOAT);
}

}  // namespace SatelliteBalance
