// What the player gets for coming back: the offline reward, the daily ladder and the daily offer.
#pragma once

#include "foundation/records/Enums.h"
#include "foundation/records/conf/ConfBase.h"
#include "foundation/records/conf/ConfItems.h"

// "@time_rewards/offline_reward"
struct ConfOfflineReward : ConfBase {
    RECORD(ConfOfflineReward, ConfBase);
    FIELD(uint32_t, bonusPerHour) = 0;
    FIELD(ConfRewardItem, item);
};

// A day pays the first unique item that the player lacks, or else the reserve.
struct ConfDailyRewardItemsCollection : BaseMetaStruct {
    RECORD(ConfDailyRewardItemsCollection, BaseMetaStruct);
    FIELD(std::vector<ConfRewardItem>, uniqueItems);
    FIELD(ConfRewardItem, reserveItem);
};

struct ConfDailyRewardDay : BaseMetaStruct {
    RECORD(ConfDailyRewardDay, BaseMetaStruct);
    FIELD(ConfDailyRewardItemsCollection, items);
};

// "@time_rewards/daily_reward"
struct ConfDailyReward : ConfBase {
    RECORD(ConfDailyReward, ConfBase);
    FIELD(std::vector<ConfDailyRewardDay>, days);
};

struct ConfOfferItem : BaseMetaStruct {
    RECORD(ConfOfferItem, BaseMetaStruct);
    FIELD(EnumConsumable, item) = EnumConsumable::COIN;
    FIELD(uint32_t, amount) = 0;  // for coins, minutes of the army's damage
};

struct ConfDailyOfferItem : BaseMetaStruct {
    RECORD(ConfDailyOfferItem, BaseMetaStruct);
    FIELD(ConfOfferItem, offerItem);
    FIELD(std::string, iconPath);
    FIELD(EnumOfferType, offerType) = EnumOfferType::FREE;
};

struct ConfDailyOfferSection : BaseMetaStruct {
    RECORD(ConfDailyOfferSection, BaseMetaStruct);
    FIELD(std::vector<ConfDailyOfferItem>, possibleItems);
};

// "@time_rewards/daily_offer": one item is drawn from each section.
struct ConfDailyOffer : ConfBase {
    RECORD(ConfDailyOffer, ConfBase);
    FIELD(std::vector<ConfDailyOfferSection>, sections);
};
