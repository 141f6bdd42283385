// How strong a unit group is at one level. The balance formulas build these in code.
#pragma once

#include "foundation/records/conf/ConfBase.h"

// Adds no fields of its own: as the common base, it lets ConfLevelProgression keep levels of
// different shapes in one list.
struct ConfBaseFarmLevel : BaseMetaStruct {
    RECORD(ConfBaseFarmLevel, BaseMetaStruct);
};

struct ConfSimpleFarmLevel : ConfBaseFarmLevel {
    RECORD(ConfSimpleFarmLevel, ConfBaseFarmLevel);
    FIELD(float, farmPoints) = 0;  // the damage of one shot
};

// Inherits `farmPoints`, so code that takes a ConfSimpleFarmLevel accepts this one too.
struct ConfRobotFarmLevel : ConfSimpleFarmLevel {
    RECORD(ConfRobotFarmLevel, ConfSimpleFarmLevel);
    FIELD(uint32_t, shootCount) = 0;
};

struct ConfTapFarmLevel : ConfBaseFarmLevel {
    RECORD(ConfTapFarmLevel, ConfBaseFarmLevel);
    FIELD(float, farmPoints) = 0;  // the damage of one tap
};

struct ConfSimpleGroupLevel : ConfBaseFarmLevel {
    RECORD(ConfSimpleGroupLevel, ConfBaseFarmLevel);
    FIELD(uint32_t, farmsCount) = 0;
    FIELD(float, farmDelay) = 0;  // seconds between one shooter's shots
    // Held by value: a ConfRobotFarmLevel assigned here would be cut down to its base part and
    // lose `shootCount`.
    FIELD(ConfSimpleFarmLevel, farmLevelConf);
};

struct ConfRobotGroupLevel : ConfBaseFarmLevel {
    RECORD(ConfRobotGroupLevel, ConfBaseFarmLevel);
    FIELD(float, maxCharges) = 0;
    FIELD(float, chargePerAttack) = 0;
    FIELD(float, attackRate) = 0;
    FIELD(uint32_t, farmsCount) = 0;
    FIELD(float, baseDamage) = 0;
};

struct ConfHelicopterLevel : ConfBaseFarmLevel {
    RECORD(ConfHelicopterLevel, ConfBaseFarmLevel);
    FIELD(float, powerGunRocketCount) = 0;
};

struct ConfSatelliteLevel : ConfBaseFarmLevel {
    RECORD(ConfSatelliteLevel, ConfBaseFarmLevel);
    FIELD(float, attackRate) = 0;
    FIELD(float, attackPower) = 0;
    FIELD(float, attackDuration) = 0;
};

struct ConfLevelProgression : ConfBase {
    RECORD(ConfLevelProgression, ConfBase);
    // Shared pointers rather than values, so that an entry keeps its derived type, such as
    // ConfSatelliteLevel. A reader has to cast down to reach the fields of that type, and must
    // reckon with a null entry, which the list can hold.
    FIELD(std::vector<std::shared_ptr<ConfBaseFarmLevel>>, progression);
};
