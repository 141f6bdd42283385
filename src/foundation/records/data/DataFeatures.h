// The saved state of the locations, the tutorial, and the city with all that is in it.
#pragma once

#include "foundation/records/Enums.h"
#include "foundation/records/Record.h"

// Two independent levels, kept apart from the coins in DataBank so that either can rise alone.
struct BankUpgrades : BaseMetaStruct {
    RECORD(BankUpgrades, BaseMetaStruct);
    FIELD(uint32_t, capLevel) = 0;
    FIELD(uint32_t, gainLevel) = 0;
};

struct DataBank : BaseMetaStruct {
    RECORD(DataBank, BaseMetaStruct);
    // Starts true and has to be cleared by the code that handles the first visit; a default record
    // therefore counts as never entered. The flags in DataLocations and DataWheelOfFortune start
    // the same way.
    FIELD(bool, isFirstBankEnter) = true;
    FIELD(BankUpgrades, upgrades);
    FIELD(uint32_t, coinsAmount) = 0;
};

struct DataLocations : BaseMetaStruct {
    RECORD(DataLocations, BaseMetaStruct);
    FIELD(bool, isFirstHousesLocationEnter) = true;
    FIELD(bool, isFirstMergingLocationEnter) = true;
};

struct DataOfferItem : BaseMetaStruct {
    RECORD(DataOfferItem, BaseMetaStruct);
    FIELD(EnumConsumable, item) = EnumConsumable::COIN;
    FIELD(uint32_t, amount) = 0;
    FIELD(uint32_t, actualAmount) = 0;
    FIELD(EnumOfferType, offerType) = EnumOfferType::FREE;
    FIELD(bool, wasReceived) = false;
};

// Both times are text, so they must be parsed before they are compared or subtracted.
struct DataDailyOffer : BaseMetaStruct {
    RECORD(DataDailyOffer, BaseMetaStruct);
    FIELD(std::vector<DataOfferItem>, offerItems);
    FIELD(std::string, lastUpdateType);  // the time of the last refresh
    FIELD(std::string, nextUpdateTime);
};

struct DataEnvironment : BaseMetaStruct {
    RECORD(DataEnvironment, BaseMetaStruct);
    FIELD(int32_t, completed) = 0;
    FIELD(EnumEnvironment, current) = EnumEnvironment::CITY;
    // The default order starts with CITY, which is also the default of `current`, so a new record
    // agrees with itself. Whoever changes the first entry has to change that default too. UNKNOWN
    // is not part of the list; it marks the absence of a place in `prev_environment`.
    FIELD(std::vector<EnumEnvironment>, sequence) = {EnumEnvironment::CITY,   EnumEnvironment::FACTORY,
                                                     EnumEnvironment::TUNDRA, EnumEnvironment::FOREST,
                                                     EnumEnvironment::DESERT, EnumEnvironment::ISLAND};
    FIELD(EnumBoss, boss) = EnumBoss::UNKNOWN;
    FIELD(std::string, bossPrefab);  // the variant drawn for this boss
    OPTIONAL_FIELD(std::vector<EnumEnvironment>, next_sequence);
    OPTIONAL_FIELD(EnumEnvironment, prev_environment) = EnumEnvironment::UNKNOWN;
};

// Holds the events themselves rather than a flag for each, so an event that is not in the list
// counts as not completed, and a new enum value needs no new field.
struct DataDialog : BaseMetaStruct {
    RECORD(DataDialog, BaseMetaStruct);
    FIELD(std::vector<EnumDialogEvent>, completed);
};

struct DataWheelOfFortune : BaseMetaStruct {
    RECORD(DataWheelOfFortune, BaseMetaStruct);
    FIELD(uint32_t, lastPackIndex) = 0;
    FIELD(bool, hasFreeUse) = true;
    FIELD(bool, isFirstEntry) = true;
    FIELD(std::string, lastUpdateTime);
    FIELD(std::string, nextUpdateTime);
    FIELD(uint32_t, numberOfUsesPerDay) = 0;
    FIELD(uint32_t, totalUses) = 0;
};

struct DataCity : BaseMetaStruct {
    RECORD(DataCity, BaseMetaStruct);
    FIELD(std::vector<EnumCityBuilding>, unlocked);
};

struct DataResearchItem : BaseMetaStruct {
    RECORD(DataResearchItem, BaseMetaStruct);
    FIELD(EnumSkillType, type) = EnumSkillType::NONE;
    // Signed, unlike the level of a DataSkill, so mixing the two in a comparison converts this one
    // to unsigned and turns -1 into a huge number.
    FIELD(int32_t, level) = 0;

    DataResearchItem() = default;
    DataResearchItem(EnumSkillType type, int32_t level) : type(type), level(level) {}
};

struct DataLab : BaseMetaStruct {
    RECORD(DataLab, BaseMetaStruct);
    // A default item has level 0 and type NONE, so a new lab starts with no research running. The
    // start time below has a meaning only while this level is at least 1.
    FIELD(DataResearchItem, researchedItem);     // the running research; none while its level is below 1
    FIELD(int64_t, researchStartTimestamp) = 0;  // Unix seconds
    FIELD(std::vector<DataResearchItem>, researches);
};
