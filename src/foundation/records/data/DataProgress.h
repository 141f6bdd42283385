// Saved progress, inventory and times.
#pragma once

#include "foundation/records/Record.h"

struct DataLevelReward : BaseMetaStruct {
    RECORD(DataLevelReward, BaseMetaStruct);
    FIELD(uint32_t, itemId) = 0;
    FIELD(float, progress) = 0;
};

struct DataChallenge : BaseMetaStruct {
    RECORD(DataChallenge, BaseMetaStruct);
    FIELD(uint32_t, challengeIndex) = 0;
    FIELD(uint32_t, tierIndex) = 0;
    // A new record starts with a full five minutes, 300 / 60.
    FIELD(float, ticketTimer) = 300;  // seconds left
    FIELD(bool, isFirstEntry) = true;
    OPTIONAL_FIELD(uint32_t, ticketsSpent) = 0;
    OPTIONAL_FIELD(bool, isClosed) = true;
};

struct DataProgress : BaseMetaStruct {
    RECORD(DataProgress, BaseMetaStruct);
    FIELD(uint32_t, completed) = 0;
    // An index has to be checked against the size of `sequence` first: by default this is 0 while
    // the list is empty, so even the first entry may not exist.
    FIELD(uint32_t, position) = 0;        // in the sequence
    FIELD(uint32_t, sumCoinsAmount) = 0;  // the collected coins of older saves
    FIELD(std::vector<uint32_t>, sequence);
    FIELD(DataLevelReward, levelReward);
    FIELD(DataChallenge, challenge);
    // 64 bits wide, where `sumCoinsAmount` stops at 4,294,967,295 and then wraps to 0. Code that
    // handles an older save has to consider both fields.
    OPTIONAL_FIELD(uint64_t, sumCoinsAmount2) = 0;  // the collected coins
    OPTIONAL_FIELD(bool, airstrikeIsFree) = true;
    OPTIONAL_FIELD(bool, wasAskReview) = false;
};

struct DataItem : BaseMetaStruct {
    RECORD(DataItem, BaseMetaStruct);
    FIELD(uint64_t, amount) = 0;
    FIELD(uint32_t, protoId) = 0;

    DataItem() = default;
    // The amount comes first. Both arguments are integers, so swapping them compiles without an
    // error: DataItem(5, 2) is five of item 2, not two of item 5.
    DataItem(uint64_t amount, uint32_t protoId) : amount(amount), protoId(protoId) {}
};

// Two separate lists of values: an item in `equipped` is a record of its own, and changing its
// amount leaves the one in `purchased` as it was.
struct DataInventory : BaseMetaStruct {
    RECORD(DataInventory, BaseMetaStruct);
    FIELD(std::vector<DataItem>, purchased);
    FIELD(std::vector<DataItem>, equipped);
};

struct DataGlobalTime : BaseMetaStruct {
    RECORD(DataGlobalTime, BaseMetaStruct);
    FIELD(std::string, lastEntryTime);
    OPTIONAL_FIELD(std::string, firstEntryTime);  // empty on a first start
};

struct DataOfflineReward : BaseMetaStruct {
    RECORD(DataOfflineReward, BaseMetaStruct);
    FIELD(std::string, lastEntryTime);
};

struct DataDailyReward : BaseMetaStruct {
    RECORD(DataDailyReward, BaseMetaStruct);
    FIELD(std::string, nextRewardTime);
    FIELD(std::string, lastEntryTime);
    FIELD(uint32_t, dayIndex) = 0;
};

// Both parts keep their own `lastEntryTime`, and DataGlobalTime has a third. They are separate
// strings, so updating one does not move the others.
struct DataTimeRewards : BaseMetaStruct {
    RECORD(DataTimeRewards, BaseMetaStruct);
    FIELD(DataOfflineReward, offline);
    FIELD(DataDailyReward, daily);
};
