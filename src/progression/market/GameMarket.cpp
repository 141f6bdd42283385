/*
 * Carries out what the player clicks in the market window. The constructor fills the window with
 * the farms named in the config and connects its events to Buy and to the skill reset. Buy picks
 * the kind of purchase, takes the coins where they are due, raises the level on the player, and
 * then refreshes the window. The level getters serve both the prices and callers outside.
 */
#include "progression/market/GameMarket.h"

#include "battle/balance/EconomyUtils.h"
#include "battle/balance/SkillPointsScalerHelper.h"
#include "battle/camera/CameraManager.h"
#include "battle/skills/BaseSkill.h"
#include "battle/units/tanks/TankClickerGroup.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/Session.h"
#include "core/save/Save.h"
#include "core/state/Inventory.h"
#include "core/state/PlayerProgress.h"
#include "foundation/config/Configs.h"
#include "foundation/records/conf/ConfUnits.h"
#include "ui/framework/UI.h"
#include "ui/market/GameMarketWindow.h"

namespace {
// A reward skips TrySpend altogether, so no coins leave the inventory. Callers must do their other
// checks first, because a true result can mean that the coins are already gone.
bool TryPay(uint64_t coins, bool byReward) {
    return byReward || Save::Inventory().TrySpend(EnumConsumable::COIN, coins);
}
}  // namespace

GameMarket::GameMarket() : _view(UI::GetOrCreateWindow<GameMarketWindow>()), _player(G::GetPlayer()) {
    std::vector<const ConfFarm*> farms;
    for (const auto& progression : G::GetConfigs().Get<ConfGameMarket>("@game_market").progressions)
        if (const ConfFarm* farm = _player.GetConfFarmFromType(progression.farmType)) farms.push_back(farm);
    _view->InitView(this, farms);

    _view->OnClickBuyLevel.Connect(this, &GameMarket::Buy);
    _view->OnSkillsReset.Connect(this, &GameMarket::OnViewSkillsReset);
    // An open section covers the lower part of the screen.
    _view->OnSectionShow.Connect(this, [](bool isShown) { CameraManager::SetScreenY(isShown ? 0.35f : 0.5f); });
}

void GameMarket::Show() const {
    _view->Show();
}

void GameMarket::Hide() const {
    _view->Hide();
}

void GameMarket::UpdateView() const {
    _view->UpdateView();
}

uint32_t GameMarket::LevelOf(EnumClickerType type) const {
    // The 0 is also the level at which BuyLevel prices the first purchase of a kind.
    return _player.HasFarmer(type) ? static_cast<uint32_t>(_player.GetFarmerLevel(type)) : 0;
}

uint32_t GameMarket::SpellbookLevelOf(EnumClickerType type) const {
    return _player.HasFarmer(type) ? _player.GetSpellbookLevel(type) : 0;
}

bool GameMarket::CanBuy(EnumClickerType type) const {
    if (!IsEnumMember(type)) throw std::out_of_range("type");
    // The cast gives null both for a kind that is not owned and for one that is not a tank group,
    // and neither has a limit here. Tanks are held to MaxClickers unless the session upgrades them
    // by chip.
    const auto* tanks = dynamic_cast<const TankClickerGroup*>(_player.TryGetClicker(type));
    return !tanks || G::GetSession()->UpgradeTanksType() == EnumUpgradeTanksType::BY_CHIP ||
           tanks->ClickersCount() < TankClickerGroup::MaxClickers;
}

void GameMarket::Buy(EnumClickerType type, GameMarketClickType clickType, uint32_t id, bool byReward) {
    // The click type has to be tested first, since a skill's id may equal LEVEL_ID or
    // SPELLBOOK_ID. An UPGRADE with some other id buys nothing.
    if (clickType == GameMarketClickType::SKILL) {
        BuySkill(type, id, byReward);
    } else if (id == LEVEL_ID) {
        BuyLevel(type, byReward);
    } else if (id == SPELLBOOK_ID) {
        BuySpellbook(type, byReward);
    }
    UpdateView();
}

void GameMarket::BuyLevel(EnumClickerType type, bool byReward) {
    if (TryPay(EconomyUtils::Cost(type, LevelOf(type)), byReward)) _player.AddOrUpdateClicker(type);
}

void GameMarket::BuySpellbook(EnumClickerType type, bool byReward) {
    // Ownership is tested before TryPay, so a kind that is not owned costs nothing.
    if (_player.HasFarmer(type) &&
        TryPay(SkillPointsScalerHelper::GetScalerCost(type, SpellbookLevelOf(type)), byReward))
        _player.IncSpellBookFarmerLevel(type);
}

void GameMarket::BuySkill(EnumClickerType type, uint32_t id, bool byReward) {
    BaseFarmer* group = _player.TryGetClicker(type);
    if (!group) return;
    // The other kinds pay in skill points, whose balance follows from the levels that their skills hold.
    if (type == EnumClickerType::ROBOT) {
        const auto skill =
            std::ranges::find(group->Skills(), id, [](const GameSkillData& owned) { return owned.Skill->ID(); });
        // The price depends on the level the skill has now, so it must be found first. An unknown
        // id returns before any coins are spent.
        if (skill == group->Skills().end() || !TryPay(skill->Skill->GetCost(skill->Level), byReward)) return;
    }
    group->IncSkillLevel(id);
}

void GameMarket::OnViewSkillsReset(EnumClickerType type) {
    BaseFarmer* group = _player.TryGetClicker(type);
    if (!group) return;
    // Since the balance of skill points follows from the levels, setting them to 0 frees the
    // points without a separate refund.
    for (const GameSkillData& skill : group->Skills()) group->SetSkillLevel(skill.Type, 0);
    UpdateView();
}
