// The player's timed bonuses.
#pragma once

#include "foundation/records/Enums.h"
#include "foundation/records/conf/ConfBase.h"

// Has no id, as it does not derive from ConfBase; a bonus holds its levels by value.
struct ConfBonusLevel : BaseMetaStruct {
    RECORD(ConfBonusLevel, BaseMetaStruct);
    FIELD(float, value) = 0;
    FIELD(float, cooldown) = 60;   // seconds
    FIELD(float, activeTime) = 0;  // seconds
};

// A fresh record can be upgraded yet has no levels, so code that picks a level must allow for an
// empty list.
struct ConfBonus : ConfBase {
    RECORD(ConfBonus, ConfBase);
    FIELD(EnumBonusType, bonus_type) = EnumBonusType::MONEY;
    FIELD(bool, canReduceTimerForAds) = false;
    FIELD(bool, canUpgrade) = true;
    FIELD(std::vector<ConfBonusLevel>, levels);
    FIELD(std::string, icon);
    FIELD(std::string, name);
    FIELD(std::string, description);
};

// "@game_bonuses"
struct ConfGameBonuses : ConfBase {
    RECORD(ConfGameBonuses, ConfBase);
    FIELD(std::vector<uint32_t>, bonuses);  // ids of ConfBonus records
};
