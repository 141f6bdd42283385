// A skill as a unit group or the player owns it.
#pragma once

#include <cstdint>
#include <vector>

enum class EnumSkillType : int32_t;
class BaseSkill;

struct GameSkillData {
    EnumSkillType Type{};
    const BaseSkill* Skill = nullptr;  // the catalogue's shared object
    uint32_t Level = 0;

    void IncLevel() { ++Level; }
    void ResetLevel() { Level = 0; }
    void SetLevel(uint32_t level) { Level = level; }
};

// The first skill of that type, or null.
inline const GameSkillData* FindSkill(const std::vector<GameSkillData>& skills, EnumSkillType type) {
    for (const GameSkillData& skill : skills) {
        if (skill.Type == type) return &skill;
    }
    return nullptr;
}
