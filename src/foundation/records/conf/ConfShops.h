// The item market, its shops, and the level rewards drawn from their items.
#pragma once

#include "foundation/records/Enums.h"
#include "foundation/records/conf/ConfBase.h"
#include "foundation/records/conf/ConfItems.h"

// Names its shop by id rather than holding it, so the shop has to be looked up; 0 is the unset
// value.
struct ConfBaseMarketSection : BaseMetaStruct {
    RECORD(ConfBaseMarketSection, BaseMetaStruct);
    FIELD(std::string, previewPath);
    FIELD(uint32_t, shopProto) = 0;  // the id of a ConfBaseShop
};

// "@market/market"
struct ConfBaseMarket : ConfBase {
    RECORD(ConfBaseMarket, ConfBase);
    FIELD(bool, needPurchaseConfirmation) = false;
    FIELD(std::vector<ConfBaseMarketSection>, sections);
};

struct ConfShopOffer : BaseMetaStruct {
    RECORD(ConfShopOffer, BaseMetaStruct);
    FIELD(uint32_t, price) = 0;  // in coins
    FIELD(ConfItemAmount, itemAmount);
};

// Adds the looks and the grade to an offer, whose price and item amount it inherits.
struct ConfBaseShopItem : ConfShopOffer {
    RECORD(ConfBaseShopItem, ConfShopOffer);
    FIELD(std::string, previewPath);
    FIELD(std::string, openPreviewIcon);
    FIELD(std::string, hidedPreviewIcon);
    FIELD(EnumGrade, grade) = EnumGrade::COMMON;
};

// Adds no fields; the separate type is what marks an item as a skin.
struct ConfSkinShopItem : ConfBaseShopItem {
    RECORD(ConfSkinShopItem, ConfBaseShopItem);
};

struct ConfBaseShop : ConfBase {
    RECORD(ConfBaseShop, ConfBase);
    FIELD(EnumShopType, shopType) = EnumShopType::NONE;
    // Pointers to the base type let a shop hold ConfSkinShopItem objects without slicing them.
    FIELD(std::vector<std::shared_ptr<ConfBaseShopItem>>, confItems);
};

struct ConfLevelRewardItem : BaseMetaStruct {
    RECORD(ConfLevelRewardItem, BaseMetaStruct);
    FIELD(std::string, openPreviewIcon);
    FIELD(std::string, hidedPreviewIcon);
    // A fresh reward starts with an item of its own, not null. Copying the reward copies the
    // pointer, so both copies then share one item.
    FIELD(std::shared_ptr<ConfBaseShopItem>, item) = std::make_shared<ConfBaseShopItem>();
    FIELD(EnumShopType, itemType) = EnumShopType::NONE;
};

// The two progress bounds both start at 0, so a record that leaves them unset describes no
// progress per level.
struct ConfLevelItemRewards : ConfBase {
    RECORD(ConfLevelItemRewards, ConfBase);
    FIELD(std::vector<ConfLevelRewardItem>, items);
    FIELD(float, minProgressPerLevel) = 0;
    FIELD(float, maxProgressPerLevel) = 0;
};
