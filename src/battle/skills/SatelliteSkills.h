// The satellite's skills, which shape its sweep.
#pragma once

#include "battle/skills/BaseSkill.h"

class SatelliteDurationBustSkill : public BaseSkill {
public:
    // Seconds added to the sweep.
    static float GetDuration(uint32_t level) { return 0.15f * level; }
    std::string GetInfo(uint32_t level) const override;
};

class SatelliteLaserWidthSkill : public BaseSkill {
public:
    static float GetScaler(uint32_t level) { return 1 + 0.1f * level; }
    std::string GetInfo(uint32_t level) const override;
};

class SatelliteWarmingTimeSkill : public BaseSkill {
public:
    // The damage factor at the end of the sweep.
    static float GetScaler(uint32_t level) { return 1 + 0.05f * level; }
    std::string GetInfo(uint32_t level) const override;
};

class SatelliteDoubleLaserChanceSkill : public BaseSkill {
public:
    static float GetChance(uint32_t level);
    std::string GetInfo(uint32_t level) const override;
};
