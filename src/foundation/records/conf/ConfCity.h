// The city's buildings, the lab's research and the casino's wheel.
#pragma once

#include "foundation/records/Enums.h"
#include "foundation/records/conf/ConfBase.h"
#include "foundation/records/conf/ConfItems.h"

struct ConfCityBuilding : ConfBase {
    RECORD(ConfCityBuilding, ConfBase);
    FIELD(std::string, name);
    FIELD(EnumCityBuilding, type) = EnumCityBuilding::BANK;
    FIELD(ConfPrice, price);
    FIELD(std::string, hintTerm);
};

struct ConfResearchCost : BaseMetaStruct {
    RECORD(ConfResearchCost, BaseMetaStruct);
    FIELD(int32_t, level) = 0;
    FIELD(uint32_t, time) = 0;  // seconds
    FIELD(ConfPrice, cost);
};

struct ConfResearchItem : BaseMetaStruct {
    RECORD(ConfResearchItem, BaseMetaStruct);
    FIELD(EnumSkillType, type) = EnumSkillType::NONE;
    FIELD(uint32_t, skill) = 0;                   // the id of a ConfSkill
    FIELD(std::vector<ConfResearchCost>, costs);  // level N is at N - 1
};

// "@lab/lab"
struct ConfLab : ConfBase {
    RECORD(ConfLab, ConfBase);
    FIELD(std::vector<ConfResearchItem>, researches);
};

struct ConfWheelOfFortuneItem : BaseMetaStruct {
    RECORD(ConfWheelOfFortuneItem, BaseMetaStruct);
    FIELD(ConfWeightedItem, mainItem);
    FIELD(ConfWeightedItem, replacingItem);  // offered while the main item cannot drop as loot
};

struct ConfWheelOfFortuneItems : BaseMetaStruct {
    RECORD(ConfWheelOfFortuneItems, BaseMetaStruct);
    FIELD(std::vector<ConfWheelOfFortuneItem>, items);
};

// "@wheel_of_fortune/wheel_of_fortune" and "@wheel_of_fortune/wheel_of_fortune_with_chip"
struct ConfWheelOfFortune : ConfBase {
    RECORD(ConfWheelOfFortune, ConfBase);
    FIELD(ConfPrice, onceDayPrice);
    FIELD(bool, hasOnceDayPrice) = true;
    FIELD(ConfPrice, defaultPrice);
    FIELD(bool, hasDefaultPrice) = true;
    FIELD(int32_t, maxDefaultUsedPerDay) = 5;  // -1: no limit
    FIELD(std::vector<ConfWheelOfFortuneItems>, itemPacks);
};
