// The helicopter's skills, all of them about its rockets.
#pragma once

#include "battle/skills/BaseSkill.h"

// The power is a factor that grows linearly from 1 at level 0: level 10 gives 1.7.
class ArcanePower : public BaseSkill {
public:
    static float GetSpellPower(uint32_t level) { return 1 + 0.07f * level; }
    std::string GetInfo(uint32_t level) const override;
};

// Writes its factor into the attack's Exp. Level 0 gives 1, and level 5 gives 1.35.
class Foresight : public AttackSkill {
public:
    static float GetExpGain(uint32_t level) { return 1 + 0.07f * level; }
    void ApplyTo(AttackData& info, uint32_t level) const override;
    std::string GetInfo(uint32_t level) const override;
};

// A chance of a larger salvo.
class MultiplyRocketCount : public BaseSkill {
public:
    static int GetRocketCount(uint32_t level);
    static float GetChance(uint32_t level);
    // Returns either the larger salvo or the plain one for that level, never a size between them.
    static int RandomizeRocketCount(uint32_t level);
    static std::string GetAverageInfo(uint32_t level);
    std::string GetInfo(uint32_t level) const override;
};
