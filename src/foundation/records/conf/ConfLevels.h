// The level catalogue, the locations, and the buffs that are bought between levels.
#pragma once

#include "foundation/records/Enums.h"
#include "foundation/records/conf/ConfBase.h"

// A wrapper around one ordered list of level types, which lets customPatterns hold several such
// lists.
struct ConfLevelsPattern : BaseMetaStruct {
    RECORD(ConfLevelsPattern, BaseMetaStruct);
    FIELD(std::vector<EnumLevelType>, sequence);
};

// Pairs a level id with its type. An entry that sets neither is level 0 of type COMMON.
struct ConfLevelData : BaseMetaStruct {
    RECORD(ConfLevelData, BaseMetaStruct);
    FIELD(uint32_t, levelID) = 0;
    FIELD(EnumLevelType, levelType) = EnumLevelType::COMMON;
};

// "@game_levels"
struct ConfGameLevels : ConfBase {
    RECORD(ConfGameLevels, ConfBase);
    FIELD(std::vector<uint32_t>, original);  // the level ids to play after the tutorial
    FIELD(ConfLevelsPattern, originalPattern);
    FIELD(std::vector<ConfLevelsPattern>, customPatterns);
    FIELD(std::vector<ConfLevelData>, levels);
};

// Held by value in ConfEnvironments and without an id of its own, so identify is what tells one
// entry from another; it stays UNKNOWN until it is set.
struct ConfEnvironment : BaseMetaStruct {
    RECORD(ConfEnvironment, BaseMetaStruct);
    FIELD(EnumEnvironment, identify) = EnumEnvironment::UNKNOWN;
    FIELD(std::string, prefab);
    FIELD(std::vector<EnumBoss>, attacking);  // in the order in which they appear
    FIELD(std::string, fogColor) = "2E2E2E";  // RRGGBB, without "#"
    FIELD(std::string, icon);
};

// "@environment/game_environments"
struct ConfEnvironments : ConfBase {
    RECORD(ConfEnvironments, ConfBase);
    FIELD(std::vector<ConfEnvironment>, available);
};

// Three floats as a record, so that a vector can itself be a record's field.
struct ConfVec3 : BaseMetaStruct {
    RECORD(ConfVec3, BaseMetaStruct);
    FIELD(float, x) = 0;
    FIELD(float, y) = 0;
    FIELD(float, z) = 0;
};

// What one level of a buff costs and the value that it gives.
struct ConfBuffLevel : BaseMetaStruct {
    RECORD(ConfBuffLevel, BaseMetaStruct);
    FIELD(uint32_t, price) = 0;
    FIELD(float, value) = 0;
};

// Level 3 is levels[2]. Level 0 has no entry, so test for it before subtracting 1. The id and
// strid of ConfBase are inherited here too, although ConfBuff embeds the progression by value.
struct ConfBuffProgression : ConfBase {
    RECORD(ConfBuffProgression, ConfBase);
    FIELD(std::vector<ConfBuffLevel>, levels);  // level N is at N - 1
};

struct ConfBuffPresenter : BaseMetaStruct {
    RECORD(ConfBuffPresenter, BaseMetaStruct);
    FIELD(std::string, title) = "buff";
    FIELD(std::string, icon);
};

// Joins a buff's type with its levels and its look. All parts are held by value, so a copy of a
// buff is independent of the first.
struct ConfBuff : BaseMetaStruct {
    RECORD(ConfBuff, BaseMetaStruct);
    FIELD(EnumBuffType, buffType) = EnumBuffType::BUFF1;
    FIELD(ConfBuffProgression, progression);
    FIELD(ConfBuffPresenter, view);
};

// "@game_buffs"
struct ConfGameBuffs : ConfBase {
    RECORD(ConfGameBuffs, ConfBase);
    FIELD(std::vector<ConfBuff>, buffs);
};
