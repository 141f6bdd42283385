// The saved army, its boosts and its target.
#pragma once

#include "foundation/records/Enums.h"
#include "foundation/records/Record.h"

struct DataBuff : BaseMetaStruct {
    RECORD(DataBuff, BaseMetaStruct);
    FIELD(EnumBuffType, type) = EnumBuffType::BUFF1;
    FIELD(uint32_t, level) = 0;

    // Declared because the two-argument constructor below suppresses the implicit one; without it
    // `DataBuff{}` and resizing a vector of buffs would not compile.
    DataBuff() = default;
    DataBuff(EnumBuffType type, uint32_t level) : type(type), level(level) {}
};

// The vector accepts two entries of one type, so keeping a type unique is up to the code that adds
// to it.
struct DataBuffs : BaseMetaStruct {
    RECORD(DataBuffs, BaseMetaStruct);
    FIELD(std::vector<DataBuff>, buffs);
};

// Used both for the skills of one unit group, in DataClicker, and for those in DataPlayerSkills.
// The id ties the level to its configuration, so a changed ConfSkill id would orphan the saved
// level.
struct DataSkill : BaseMetaStruct {
    RECORD(DataSkill, BaseMetaStruct);
    FIELD(uint32_t, id) = 0;  // of its ConfSkill
    FIELD(uint32_t, level) = 0;

    DataSkill() = default;
    DataSkill(uint32_t id, uint32_t level) : id(id), level(level) {}
};

// A unit group's spell book.
struct SkillPointScaler : BaseMetaStruct {
    RECORD(SkillPointScaler, BaseMetaStruct);
    FIELD(uint32_t, level) = 0;
};

// One unit group.
struct DataClicker : BaseMetaStruct {
    RECORD(DataClicker, BaseMetaStruct);
    FIELD(EnumClickerType, type) = EnumClickerType::SIMPLE;
    FIELD(uint32_t, level) = 0;
    FIELD(float, exp) = 0;
    FIELD(std::vector<DataSkill>, skills);
    // Has a level of its own, separate from the group's `level` above.
    FIELD(SkillPointScaler, skillPointScaler);
};

struct DataClickers : BaseMetaStruct {
    RECORD(DataClickers, BaseMetaStruct);
    FIELD(std::vector<DataClicker>, clickers);
};

struct DataMainTarget : BaseMetaStruct {
    RECORD(DataMainTarget, BaseMetaStruct);
    FIELD(uint32_t, level) = 0;
    // A fraction despite its name: 0.25 means that a quarter is left. The default of 0 describes a
    // target with nothing left, so a new target needs this set.
    FIELD(float, remainingPointsPercent) = 0;  // 0 to 1
};

struct DataBonus : BaseMetaStruct {
    RECORD(DataBonus, BaseMetaStruct);
    FIELD(EnumBonusType, type) = EnumBonusType::MONEY;
    FIELD(uint32_t, level) = 0;
    FIELD(uint32_t, upgradePoints) = 0;  // cards towards the next level
    OPTIONAL_FIELD(std::string, lastUsedTime);
};

struct DataBonuses : BaseMetaStruct {
    RECORD(DataBonuses, BaseMetaStruct);
    FIELD(std::vector<DataBonus>, bonuses);
    OPTIONAL_FIELD(bool, airStrikeFirstUse) = false;
};

// One unit on a merge board.
struct DataUnit : BaseMetaStruct {
    RECORD(DataUnit, BaseMetaStruct);
    FIELD(EnumClickerType, ownerType) = EnumClickerType::SIMPLE;
    FIELD(uint32_t, tier) = 0;

    DataUnit() = default;
    DataUnit(EnumClickerType ownerType, uint32_t tier) : ownerType(ownerType), tier(tier) {}
};

struct DataUnits : BaseMetaStruct {
    RECORD(DataUnits, BaseMetaStruct);
    FIELD(std::vector<DataUnit>, units);
};

struct DataPlayerSkills : BaseMetaStruct {
    RECORD(DataPlayerSkills, BaseMetaStruct);
    FIELD(std::vector<DataSkill>, skills);
};
