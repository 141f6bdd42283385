// The tanks' skills. `Strength` and `BrainBoost` set their value anew, so they must apply before the critical hits.
#pragma once

#include <algorithm>

#include "battle/skills/BaseSkill.h"

// Holds the level curves of four attack skills as static functions, so that they can be read
// without an object and passed on to build descriptions. Chances are capped at one half, while the
// multipliers keep growing with level.
class Strength : public AttackSkill {
public:
    static float GetPower(uint32_t level) { return 1 + 0.1f * level; }
    void ApplyTo(AttackData& info, uint32_t level) const override;
    std::string GetInfo(uint32_t level) const override;
};

class BrainBoost : public AttackSkill {
public:
    static float GetExpGain(uint32_t level) { return 1 + 0.08f * level; }
    void ApplyTo(AttackData& info, uint32_t level) const override;
    std::string GetInfo(uint32_t level) const override;
};

class CriticalStomp : public AttackSkill {
public:
    // Level 12 gives 0.48; from level 13 on the cap holds it at 0.5.
    static float GetCritChance(uint32_t level) { return std::min(0.04f * level, 0.5f); }
    // Starts from double damage: level 10 gives 3.5.
    static float GetCritMult(uint32_t level) { return 2 + 0.15f * level; }
    static float GetExpMultiplayer(uint32_t) { return 2; }
    void ApplyTo(AttackData& info, uint32_t level) const override;
    std::string GetInfo(uint32_t level) const override;
};

class SuperCriticalStomp : public AttackSkill {
public:
    // Reaches its cap at level 20, since 20 * 0.025 is 0.5.
    static float GetChance(uint32_t level) { return std::min(0.025f * level, 0.5f); }
    static float GetPowerMultiplier(uint32_t level) { return 1 + 0.04f * level; }
    static float GetExpMultiplayer(uint32_t) { return 5; }
    void ApplyTo(AttackData& info, uint32_t level) const override;
    std::string GetInfo(uint32_t level) const override;
};
