// The skills that the lab researches for the whole army.
#pragma once

#include <algorithm>

#include "battle/skills/BaseSkill.h"

// Seconds off the wait for a ticket.
class TicketsCooldownSkill : public BaseSkill {
public:
    static float GetDecay(uint32_t level) { return std::min(30.f * level, 300.f); }
    float GetValue(uint32_t level) const { return GetDecay(level); }
    std::string GetInfo(uint32_t level) const override;
};

// Percent off the bonuses' cooldowns.
class BonusCooldownSkill : public BaseSkill {
public:
    static float GetDecay(uint32_t level) { return level == 0 ? 0 : std::min(5.f * level + 5, 50.f); }
    float GetValue(uint32_t level) const { return GetDecay(level); }
    std::string GetInfo(uint32_t level) const override;
};

// Percent of the army's damage per second that is added to each soldier's shot.
class StrongSoldiersSkill : public BaseSkill {
public:
    static float GetImpact(uint32_t level) { return level == 0 ? 0 : 2 + 0.5f * level; }
    float GetValue(uint32_t level) const { return GetImpact(level); }
    std::string GetInfo(uint32_t level) const override;
};

// Percent more damage for one kind of unit.
class BoostSkill : public BaseSkill {
public:
    static float GetBoostPercent(uint32_t level) { return 25.f * level; }
    float GetValue(uint32_t level) const { return GetBoostPercent(level); }
    std::string GetInfo(uint32_t level) const override;
};

class TankBoostSkill : public BoostSkill {};
class HelicopterBoostSkill : public BoostSkill {};

// The chance of a robot's critical hit and its extra damage, both in percent.
class RobotCritChanceSkill : public BaseSkill {
public:
    static float GetChance(uint32_t) { return 15; }
    static float GetImpact(uint32_t level) { return level == 0 ? 0 : 25.f * level + 25; }
    float GetCrit(uint32_t level) const { return GetImpact(level); }
    std::string GetInfo(uint32_t level) const override;
};
