// Every record that can be made from its class id, for the factory and the packer.
#pragma once

#include "foundation/records/conf/ConfBase.h"
#include "foundation/records/conf/ConfBonuses.h"
#include "foundation/records/conf/ConfBosses.h"
#include "foundation/records/conf/ConfChallenges.h"
#include "foundation/records/conf/ConfCity.h"
#include "foundation/records/conf/ConfItems.h"
#include "foundation/records/conf/ConfLevels.h"
#include "foundation/records/conf/ConfNotifications.h"
#include "foundation/records/conf/ConfShops.h"
#include "foundation/records/conf/ConfTimeRewards.h"
#include "foundation/records/conf/ConfUnitLevels.h"
#include "foundation/records/conf/ConfUnits.h"
#include "foundation/records/data/DataArmy.h"
#include "foundation/records/data/DataFeatures.h"
#include "foundation/records/data/DataGame.h"
#include "foundation/records/data/DataProgress.h"

// clang-format off
#define FOR_EACH_RECORD(X) \
    X(ConfBase) \
    X(ConfInventoryItem) X(ConfConsumable) X(ConfSkin) X(ConfItemAmount) X(ConfPrice) X(ConfRewardItem) \
    X(ConfWeightedItem) X(ConfLootItem) X(ConfLootSpawn) \
    X(ConfLevelsPattern) X(ConfLevelData) X(ConfGameLevels) X(ConfEnvironment) X(ConfEnvironments) X(ConfVec3) \
    X(ConfBuffLevel) X(ConfBuffProgression) X(ConfBuffPresenter) X(ConfBuff) X(ConfGameBuffs) \
    X(ConfFarm) X(ConfFarmsContainer) X(ConfGameMarketProgression) X(ConfGameMarket) X(ConfSkill) X(ConfSkillsData) \
    X(ConfBaseFarmLevel) X(ConfSimpleFarmLevel) X(ConfRobotFarmLevel) X(ConfTapFarmLevel) X(ConfSimpleGroupLevel) \
    X(ConfRobotGroupLevel) X(ConfHelicopterLevel) X(ConfSatelliteLevel) X(ConfLevelProgression) \
    X(ConfMainFarmPoint) X(ConfMainFarmPoints) X(ConfChallengeFarmPoint) X(ConfChallengeFarmPoints) \
    X(ConfMainFarmLootLevel) X(ConfMainFarmLootProgression) \
    X(ConfBaseMarketSection) X(ConfBaseMarket) X(ConfShopOffer) X(ConfBaseShopItem) X(ConfSkinShopItem) \
    X(ConfBaseShop) X(ConfLevelRewardItem) X(ConfLevelItemRewards) \
    X(ConfBonusLevel) X(ConfBonus) X(ConfGameBonuses) \
    X(ConfCityBuilding) X(ConfResearchCost) X(ConfResearchItem) X(ConfLab) X(ConfWheelOfFortuneItem) \
    X(ConfWheelOfFortuneItems) X(ConfWheelOfFortune) \
    X(ConfChallengeReward) X(ConfChallengeTier) X(ConfChallenge) X(ConfChallengeProgress) X(ConfTicketReward) \
    X(ConfOfflineReward) X(ConfDailyRewardItemsCollection) X(ConfDailyRewardDay) X(ConfDailyReward) X(ConfOfferItem) \
    X(ConfDailyOfferItem) X(ConfDailyOfferSection) X(ConfDailyOffer) \
    X(ConfNotification) X(ConfGameNotifications) \
    X(DataLevelReward) X(DataChallenge) X(DataProgress) X(DataItem) X(DataInventory) X(DataGlobalTime) \
    X(DataOfflineReward) X(DataDailyReward) X(DataTimeRewards) \
    X(DataBuff) X(DataBuffs) X(DataSkill) X(SkillPointScaler) X(DataClicker) X(DataClickers) X(DataMainTarget) \
    X(DataBonus) X(DataBonuses) X(DataUnit) X(DataUnits) X(DataPlayerSkills) \
    X(BankUpgrades) X(DataBank) X(DataLocations) X(DataOfferItem) X(DataDailyOffer) X(DataEnvironment) X(DataDialog) \
    X(DataWheelOfFortune) X(DataCity) X(DataResearchItem) X(DataLab) \
    X(DataPlayer) X(DataGame) X(DataSave)
// clang-format on
