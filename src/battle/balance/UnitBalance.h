// The formulas of each kind of unit: its strength at a level, its experience curve and the price of its next level.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/conf/ConfUnitLevels.h"

namespace SimpleClickerBalance {
constexpr uint32_t MAX_SQUADS = 20;
// With the session's shooting type on, soldiers fire half as often and hit twice as hard.
constexpr float DEFAULT_SCALER = 1;
constexpr float SCALER = 2;

ConfSimpleGroupLevel Conf(uint32_t level);
float CurrentPower(uint32_t level);
uint32_t CurrentAmount(uint32_t level);
constexpr float ClickRate() {
    return 2;
}
// The army as if it shrank to seven squads at every fourth level; spreading that over the real squads gives
// `CurrentPower`.
float OldPower(uint32_t level);
uint32_t OldAmount(uint32_t level);
float GetTierMult(int tier);
constexpr float ExpForLevel(uint32_t) {
    return 0;
}
constexpr int ExpLevel(float) {
    return 0;
}
uint64_t Cost(uint32_t level);
// The seconds that a level takes to pay for itself.
double HelperCostInTime(uint32_t level);
std::string GetInfo(int level);
std::string GetCountInfo(uint32_t level);
std::string GetPowerInfo(uint32_t level);
}  // namespace SimpleClickerBalance

namespace TapBalance {
ConfTapFarmLevel Conf(uint32_t level);
float Power(uint32_t level);
uint32_t Amount(uint32_t level);
constexpr float ClickRate() {
    return 2;
}
constexpr float ExpForLevel(uint32_t) {
    return 0;
}
constexpr int ExpLevel(float) {
    return 0;
}
uint64_t Cost(uint32_t level);
double HelperCostInTime(uint32_t level);
inline std::string GetInfo(int) {
    return {};
}
}  // namespace TapBalance

namespace TankBalance {
constexpr uint32_t MAX_TANKS = 5;

ConfSimpleGroupLevel Conf(uint32_t level);
// More than `MAX_TANKS` only when tanks merge: the rest wait in the hangar.
uint32_t GetCurrentAmount(uint32_t level);
uint32_t ClampedCurrentAmount(uint32_t level);
uint32_t CurrentAmount(uint32_t level);
// The seconds between one tank's shots.
float ClickRate(uint32_t level);
constexpr float Power(uint32_t) {
    return 1;
}
float StompingPower(uint32_t expLevel);
float ExpForLevel(uint32_t level);
int ExpLevel(float exp);
uint64_t Cost(uint32_t level);
// In chips.
uint64_t GetUpgradeCost(uint32_t tankTier);
std::string GetInfo(int level);
std::string GetCountInfo(uint32_t level);
std::string GetClickRateInfo(uint32_t level);
}  // namespace TankBalance

namespace HelicopterBalance {
ConfHelicopterLevel Conf(uint32_t level);
constexpr int PowerGunRocketCount(uint32_t) {
    return 2;
}
float GetManaRegen(uint32_t level);
float GetManaCost(int expLevel);
float PowerAttackStrength(int expLevel, float baseSpellPower);
float ExpForLevel(uint32_t level);
int ExpLevel(float exp);
uint64_t Cost(uint32_t level);
std::string GetInfo(int level);
std::string GetClickRateInfo(int level);
}  // namespace HelicopterBalance

// Robots grow by their lasers alone, so nothing here depends on the level.
namespace RobotBalance {
ConfRobotGroupLevel Conf(uint32_t level);
constexpr float GetAttackRate(uint32_t) {
    return 10;
}
constexpr float GetChargesCap(uint32_t) {
    return 15;
}
constexpr float GetChargeValue(uint32_t) {
    return 0.4f;
}
constexpr uint32_t GetRobotsCount(uint32_t) {
    return 3;
}
constexpr float GetBaseDamage(uint32_t) {
    return 20'000;
}
constexpr float ExpForLevel(uint32_t) {
    return 0;
}
constexpr int ExpLevel(float) {
    return 0;
}
constexpr uint64_t Cost(uint32_t) {
    return 60'000'000;
}
inline std::string GetInfo(int) {
    return {};
}
}  // namespace RobotBalance

namespace SatelliteBalance {
ConfSatelliteLevel Conf(uint32_t level);
float AttackRate(uint32_t level);
float AttackDuration(uint32_t level);
float AttackPower(uint32_t level);
float ExpForLevel(uint32_t level);
int ExpLevel(float exp);
uint64_t Cost(uint32_t level);
std::string GetInfo(int level);
}  // namespace SatelliteBalance
