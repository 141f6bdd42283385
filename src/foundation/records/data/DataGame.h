// The whole saved game, and the root of the save file.
#pragma once

#include "foundation/records/data/DataArmy.h"
#include "foundation/records/data/DataFeatures.h"
#include "foundation/records/data/DataProgress.h"

struct DataPlayer : BaseMetaStruct {
    RECORD(DataPlayer, BaseMetaStruct);
    FIELD(uint32_t, id) = 0;
    FIELD(std::string, name);
};

// Holds its place in the file; nothing reads it.
struct DataReservedFlags : BaseMetaStruct {
    RECORD(DataReservedFlags, BaseMetaStruct);
    FIELD(bool, first) = false;
    FIELD(bool, second) = false;
};

struct DataGame : BaseMetaStruct, IMetaCloneable {
    RECORD(DataGame, BaseMetaStruct);
    FIELD(std::string, extId);
    FIELD(DataPlayer, player);
    FIELD(DataInventory, inventory);
    FIELD(DataProgress, progress);
    FIELD(DataGlobalTime, globalTime);
    FIELD(DataTimeRewards, timeRewards);
    FIELD(DataBuffs, buffs);
    FIELD(DataClickers, clickers);
    FIELD(DataMainTarget, mainTarget);
    FIELD(DataBonuses, bonuses);
    FIELD(DataUnits, units);
    OPTIONAL_FIELD(DataBank, bank);
    OPTIONAL_FIELD(DataLocations, locations);
    OPTIONAL_FIELD(DataDailyOffer, dailyOffer);
    OPTIONAL_FIELD(DataReservedFlags, reservedFlags);
    OPTIONAL_FIELD(DataEnvironment, environment);
    OPTIONAL_FIELD(DataDialog, dialogEvents);
    OPTIONAL_FIELD(DataWheelOfFortune, wheelOfFortune);
    OPTIONAL_FIELD(DataCity, city);
    OPTIONAL_FIELD(DataLab, lab);
    OPTIONAL_FIELD(DataPlayerSkills, playerSkills);

    // These give what a save followed by a load would. `copy` throws std::bad_cast for any other record.
    void copy(const IMetaStruct& source) override;
    void copyFrom(const DataGame& other);
    std::unique_ptr<IMetaStruct> clone() const override;
};

struct DataSave : BaseMetaStruct {
    RECORD(DataSave, BaseMetaStruct);
    FIELD(DataGame, local);  // the game that is played
    FIELD(DataGame, remote);
};
