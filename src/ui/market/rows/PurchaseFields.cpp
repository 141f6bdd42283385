/*
 * Fills the rows that sell a level, a spell book level or a skill. InitView sets the fixed texts
 * and icons, calls UpdateView for level, price and state, and then wires the buttons.
 * UpdateBuyAvailableInfo works out the same price but only records the answer in _isBuyAvailable,
 * leaving the view alone. The first two rows are paid in coins, skills in the consumable of their
 * kind.
 */
#include "ui/market/rows/PurchaseFields.h"

#include "battle/balance/BalanceHelper.h"
#include "battle/balance/EconomyUtils.h"
#include "battle/balance/SkillPointsScalerHelper.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/SkillsHelper.h"
#include "battle/units/BaseFarmer.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/save/Save.h"
#include "core/state/Inventory.h"
#include "engine/math/Saturate.h"
#include "foundation/extensions/FloatExtension.h"
#include "foundation/records/conf/ConfUnits.h"
#include "ui/market/rows/GameMarketFieldView.h"

namespace {
constexpr std::string_view COIN_EFFECT = "UI/Effects/DollarVFX";

// The exact price is enough: 100 coins buy an offer of 100.
bool HasCoins(uint64_t price) {
    return Save::Inventory().GetConsumableItemAmount(EnumConsumable::COIN) >= price;
}

// Name and description are localization terms, which is why both are passed with localize set.
void Dress(GameMarketFieldView& view, const std::string& name, const std::string& description, std::string_view icon,
           std::string_view effect) {
    view.SetUpgradeText(name, true);
    view.SetUpgradeDescription(description, true);
    view.SetUpgradeIcon(icon);
    view.SetUpgradeEffectPath(effect);
}

void ShowOffer(GameMarketFieldView& view, uint32_t level, uint64_t price, std::string info) {
    view.SetLevelValue(level);
    // The conversion to float is for display only. Above 16,777,216 it can round the price, while
    // the callers compare the exact integer with what the player has.
    view.SetUpgradeCost(FloatExtension::Format(static_cast<float>(price)));
    view.SetUpgradeInfo(std::move(info));
}
}  // namespace

void GameMarketUpgradeField::InitView(const ConfFarm& config) {
    Dress(*_view, config.name, config.description, config.shopIconPath, COIN_EFFECT);
    // Permission comes before UpdateView, which can reach SetNotEnoughMoney, where it is read.
    _view->AllowUpgradeByReward();
    UpdateView(config);
    _view->SetUpButtons(GameMarketClickType::UPGRADE, GameMarket::LEVEL_ID);
}

void GameMarketUpgradeField::UpdateView(const ConfFarm& config) {
    const uint32_t level = Market->LevelOf(config.type);
    const uint64_t price = EconomyUtils::Cost(config.type, level);
    ShowOffer(*_view, level, price, BalanceHelper::GetInfo(config.type, Saturate<int>(level)));
    // A kind that the market does not let the player buy is dimmed without an overlay, however
    // many coins there are.
    Market->CanBuy(config.type) ? _view->SetAffordable(HasCoins(price)) : _view->SetNotAvailable();
}

void GameMarketUpgradeField::UpdateBuyAvailableInfo(const ConfFarm& config) {
    _isBuyAvailable = HasCoins(EconomyUtils::Cost(config.type, Market->LevelOf(config.type)));
}

void GameMarketSpellbookField::InitView(const ConfFarm& config) {
    Dress(*_view, config.spellbookName, config.spellbookDesc, "UI/Icons/spellbook", COIN_EFFECT);
    _view->AllowUpgradeByReward();
    UpdateView(config);
    _view->SetUpButtons(GameMarketClickType::UPGRADE, GameMarket::SPELLBOOK_ID);
}

// A spell book is offered only for a kind the player already has.
bool GameMarketSpellbookField::IsNeedShow(const ConfFarm& config) const {
    return G::GetPlayer().HasFarmer(config.type);
}

void GameMarketSpellbookField::UpdateView(const ConfFarm& config) {
    const uint32_t level = Market->SpellbookLevelOf(config.type);
    const uint64_t price = SkillPointsScalerHelper::GetScalerCost(config.type, level);
    ShowOffer(*_view, level, price, SkillPointsScalerHelper::GetSpellbookUpgradeDescription(config.type, level));
    _view->SetAffordable(HasCoins(price));
}

void GameMarketSpellbookField::UpdateBuyAvailableInfo(const ConfFarm& config) {
    _isBuyAvailable =
        HasCoins(SkillPointsScalerHelper::GetScalerCost(config.type, Market->SpellbookLevelOf(config.type)));
}

void GameMarketSkillField::InitView(const ConfFarm& farmConf, const ConfSkill& skillConf) {
    // Only the address is kept, so the record must outlive the row. It is set first because
    // UpdateView reads it through CurrentOffer.
    _skillConf = &skillConf;
    Dress(*_view, skillConf.title, skillConf.description, skillConf.iconPath,
          SkillsHelper::GetSkillUpgradeEffectPath(farmConf.type));
    _view->SetUpgradeCostIcon(SkillsHelper::GetSkillPointIconPath(farmConf.type, false));
    // Robot skills are the only ones upgradable by reward; for other kinds the view's
    // ApplyRequestResult turns the watch button off.
    if (farmConf.type == EnumClickerType::ROBOT) _view->AllowUpgradeByReward();
    UpdateView(farmConf);
    _view->SetUpButtons(GameMarketClickType::SKILL, skillConf.id);
}

// Collects what UpdateView and UpdateBuyAvailableInfo both need, so the displayed state and the
// recorded flag follow the same rules. Without a group or its skill data the level stays 0 and
// both flags stay false, so the row shows the level overlay and is not available.
GameMarketSkillField::Offer GameMarketSkillField::CurrentOffer(EnumClickerType kind) const {
    const Player& player = G::GetPlayer();
    const BaseFarmer* group = player.TryGetClicker(kind);
    Offer offer{.skill = group ? group->TryGetSkillData(_skillConf->skillType) : nullptr};
    if (offer.skill) offer.level = offer.skill->Level;
    // The cost of other kinds depends on the level alone, so an unowned skill still shows the
    // price at level 0. A robot skill's price comes from the skill itself and stays 0 until there
    // is one.
    if (kind != EnumClickerType::ROBOT)
        offer.price = static_cast<uint64_t>(SkillsHelper::GetSkillPointCost(offer.level));
    if (!offer.skill) return offer;

    if (kind == EnumClickerType::ROBOT) offer.price = offer.skill->Skill->GetCost(offer.level);
    // Compares by value even if the two types differ in sign, so a negative level could not pass
    // as a huge one. Reaching the needed level exactly is enough.
    offer.hasRank = std::cmp_greater_equal(group->ExpLevel(), _skillConf->needLevel);
    offer.isAffordable = offer.price <= player.GetRemainingConsumableItem(SkillsHelper::GetConsumableType(kind));
    return offer;
}

void GameMarketSkillField::UpdateView(const ConfFarm& farmConf) {
    const Offer offer = CurrentOffer(farmConf.type);
    ShowOffer(*_view, offer.level, offer.price, offer.skill ? offer.skill->Skill->GetInfo(offer.level) : "");
    // Rank is judged before points: a player with enough points but too low a level sees the level
    // request and not the price state.
    if (offer.hasRank) return _view->SetAffordable(offer.isAffordable);
    _view->SetNotEnoughLevel();
    _view->SetRequestLevel(_skillConf->needLevel);
}

void GameMarketSkillField::UpdateBuyAvailableInfo(const ConfFarm& farmConf) {
    const Offer offer = CurrentOffer(farmConf.type);
    _isBuyAvailable = offer.hasRank && offer.isAffordable;
}
