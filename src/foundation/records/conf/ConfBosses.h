// The bosses of the locations and of the challenges, and the loot that they drop.
#pragma once

#include "foundation/records/Enums.h"
#include "foundation/records/conf/ConfBase.h"
#include "foundation/records/conf/ConfItems.h"
#include "foundation/records/conf/ConfUnitLevels.h"

struct ConfMainFarmPoint : ConfBaseFarmLevel {
    RECORD(ConfMainFarmPoint, ConfBaseFarmLevel);
    FIELD(EnumBoss, type) = EnumBoss::UNKNOWN;
    FIELD(std::string, icon);
    FIELD(std::vector<std::string>, prefabVariants);          // one is drawn at random, and saved
    FIELD(std::vector<float>, stagesHp) = {0.66f, 0.33f, 0};  // shares of hit points left, descending
};

// "@main_farm/main_farm_point"
struct ConfMainFarmPoints : ConfBase {
    RECORD(ConfMainFarmPoints, ConfBase);
    FIELD(std::vector<std::shared_ptr<ConfMainFarmPoint>>, available);
};

struct ConfChallengeFarmPoint : ConfBaseFarmLevel {
    RECORD(ConfChallengeFarmPoint, ConfBaseFarmLevel);
    FIELD(EnumChallengeBoss, type) = EnumChallengeBoss::UNKNOWN;
    FIELD(std::string, prefabPath);
};

// "@main_farm/challenge_farm_point"
struct ConfChallengeFarmPoints : ConfBase {
    RECORD(ConfChallengeFarmPoints, ConfBase);
    FIELD(std::vector<std::shared_ptr<ConfChallengeFarmPoint>>, available);
};

struct ConfMainFarmLootLevel : ConfBaseFarmLevel {
    RECORD(ConfMainFarmLootLevel, ConfBaseFarmLevel);
    FIELD(std::vector<ConfLootSpawn>, loot);
};

// "@main_farm/main_farm_loot"
struct ConfMainFarmLootProgression : ConfBase {
    RECORD(ConfMainFarmLootProgression, ConfBase);
    FIELD(std::vector<ConfMainFarmLootLevel>, mainProgression);        // by the target's level, from 0
    FIELD(std::vector<ConfMainFarmLootLevel>, additionalProgression);  // drawn at random after those
};
