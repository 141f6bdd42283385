/*
 * Turns prize records into icons and captions. A tier view creates one item view for each of its
 * rewards, and the item looks the prize up in the configs to choose its text, colour and icon.
 */
#include "ui/challenges/ChallengeRewardViews.h"

#include "core/G.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/text/Localization.h"
#include "foundation/config/Configs.h"
#include "foundation/extensions/FloatExtension.h"
#include "foundation/pool/Assets.h"
#include "foundation/records/conf/ConfBonuses.h"
#include "foundation/records/conf/ConfChallenges.h"
#include "foundation/records/conf/ConfItems.h"

void ChallengeRewardItem::Describe(Fields& fields) {
    fields("icon", _icon)("count", _count)("consumableColor", _consumableColor)("uniqColor", _uniqColor);
}

// The id is tried as a bonus first, then as an inventory item. A bonus, or an id that passes the
// EntryExists test, reads "New" and its count is not shown; another prize shows its formatted
// count. An id that is no bonus must have an inventory record, because the icon is taken from
// there.
void ChallengeRewardItem::Init(const ConfChallengeReward& reward) {
    const Configs& configs = G::GetConfigs();
    const auto* bonus = configs.Find<ConfBonus>(reward.proto_id);
    const bool isUnique = bonus || configs.EntryExists<ConfInventoryItem>(reward.proto_id, true);
    _count->SetText(isUnique ? Localization::Translate("New")
                             : FloatExtension::Format(static_cast<float>(reward.count)));
    _count->SetColor(isUnique ? _uniqColor : _consumableColor);
    _icon->SetSprite(bonus ? bonus->icon : configs.Get<ConfInventoryItem>(reward.proto_id).icon);
}

void ChallengeRewardTier::Describe(Fields& fields) {
    fields("content", _content)("tier", _tier)("item", _itemPrefab);
}

// Items are added to what the content already holds, so call this once for a fresh view.
void ChallengeRewardTier::Init(const ConfChallengeTier& tier, int number) {
    _tier->SetParameter("TIER_NUM", number);
    for (const ConfChallengeReward& reward : tier.rewards) Assets::Create(_itemPrefab.Get(), _content)->Init(reward);
}
