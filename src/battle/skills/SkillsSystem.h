// The catalogue of skills: one object for each kind, the skills that each owner starts with, and their saved form.
#pragma once

#include <string>
#include <vector>

#include "battle/skills/GameSkillData.h"
#include "foundation/records/Enums.h"

struct ConfSkill;
struct DataSkill;

namespace SkillsSystem {

// Binds the skills to the configs that `alias` lists and reads every owner's defaults.
void Init(std::string_view alias);

// These throw for what the catalogue lacks.
const BaseSkill& Get(EnumSkillType type);
EnumSkillType GetTypeFromID(uint32_t id);
std::vector<GameSkillData> GetDefaultSkillsFor(EnumClickerType type);
std::vector<GameSkillData> GetDefaultSkillsForPlayer();
std::string GetSkillInfo(const ConfSkill& conf, uint32_t level);

std::vector<DataSkill> ToSave(const std::vector<GameSkillData>& skills);
// A skill that the game no longer has is logged and left out.
std::vector<GameSkillData> FromSave(const std::vector<DataSkill>& records);

}  // namespace SkillsSystem
