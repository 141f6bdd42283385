// The kinds of unit, their skills and their order in the upgrade market.
#pragma once

#include "foundation/records/Enums.h"
#include "foundation/records/conf/ConfBase.h"

// One kind of unit. Its names and descriptions are terms.
struct ConfFarm : BaseMetaStruct {
    RECORD(ConfFarm, BaseMetaStruct);
    FIELD(EnumClickerType, type) = EnumClickerType::SIMPLE;
    FIELD(std::string, prefabPath);
    FIELD(std::string, iconPath);          // on its section's button in the market
    FIELD(std::string, shopIconPath);      // on its upgrade row
    FIELD(std::vector<uint32_t>, skills);  // ids of ConfSkill records
    FIELD(std::string, name);
    FIELD(std::string, description);
    FIELD(std::string, spellbookName);
    FIELD(std::string, spellbookDesc);
};

// "@farms_container"
struct ConfFarmsContainer : ConfBase {
    RECORD(ConfFarmsContainer, ConfBase);
    FIELD(std::vector<ConfFarm>, farms);
};

struct ConfGameMarketProgression : BaseMetaStruct {
    RECORD(ConfGameMarketProgression, BaseMetaStruct);
    FIELD(EnumClickerType, farmType) = EnumClickerType::SIMPLE;
    FIELD(uint32_t, minLevel) = 0;
};

// "@game_market": the sections in display order.
struct ConfGameMarket : ConfBase {
    RECORD(ConfGameMarket, ConfBase);
    FIELD(std::vector<ConfGameMarketProgression>, progressions);
};

struct ConfSkill : ConfBase {
    RECORD(ConfSkill, ConfBase);
    FIELD(EnumSkillType, skillType) = EnumSkillType::CRITICAL_STOMP;
    FIELD(int32_t, applyingOrder) = 0;
    FIELD(std::string, title);
    FIELD(std::string, iconPath);
    FIELD(std::string, description);
    FIELD(uint32_t, needLevel) = 1;  // the experience level from which it can be bought
};

// "@skills/skills_data"
struct ConfSkillsData : ConfBase {
    RECORD(ConfSkillsData, ConfBase);
    FIELD(std::vector<uint32_t>, skills);  // ids of ConfSkill records
};
