/*
 * Builds the bonuses that the game config lists, hands them to the bar, and moves their records
 * between the save and the live objects. The bonuses are owned here, while the bar and the upgrade
 * window hold references to them. The constructor restores the saved state; InitView then builds
 * the upgrade list from the bonuses that are enabled at that moment, so switches that take a bonus
 * out of play belong before it. Unlocking goes through SetBonus, which also tells the listeners
 * and refreshes the bar.
 */
#include "progression/bonuses/PlayerBonuses.h"

#include <algorithm>

#include "core/G.h"
#include "core/save/Save.h"
#include "core/state/BonusesSaveData.h"
#include "engine/math/Saturate.h"
#include "engine/platform/EngineLog.h"
#include "foundation/config/Configs.h"
#include "progression/bonuses/BonusKinds.h"
#include "ui/bonuses/BonusesUpgradeWindow.h"
#include "ui/bonuses/BonusesWindow.h"
#include "ui/framework/UI.h"

PlayerBonusesUpgrade::PlayerBonusesUpgrade(std::vector<Ref<PlayerBonus>> bonuses) : _bonuses(std::move(bonuses)) {
    CreateWindow();
}

void PlayerBonusesUpgrade::CreateWindow() {
    _view = UI::GetOrCreateWindow<BonusesUpgradeWindow>();
    _view->HardHide();
}

// Opens the window if it is hidden and hides it if it is open. The reference is empty once the
// window has been destroyed, so a new one is made first.
void PlayerBonusesUpgrade::ToggleWindow() {
    if (!_view) {
        EngineLog::Error("Bonus upgrade window was closed");
        CreateWindow();
    }
    if (_view->IsVisible()) return _view->Hide();
    // Filled anew at each opening, as levels and cards may have changed since the last one.
    _view->Init(_bonuses);
    _view->Show();
}

PlayerBonuses::PlayerBonuses() : _view(UI::ShowWindow<BonusesWindow>()) {
    std::vector<Ref<PlayerBonus>> bar;
    // The order of the config's ids becomes the order of the bar. The references stay good while
    // _bonuses grows, because the vector moves the owning pointers and not the bonuses.
    for (const uint32_t id : G::GetConfigs().Get<ConfGameBonuses>("@game_bonuses").bonuses)
        bar.push_back(_bonuses.emplace_back(GetClassByType(G::GetConfigs().Get<ConfBonus>(id))).get());
    _view->Init(bar);
    // Comes after the bar's Init, since SetData redraws the bonus's button.
    LoadData();
}

// A bonus type without a class of its own throws, which stops the constructor; a new type needs a
// case here.
std::unique_ptr<PlayerBonus> PlayerBonuses::GetClassByType(const ConfBonus& config) {
    switch (config.bonus_type) {
        case EnumBonusType::MONEY: return std::make_unique<PlayerBonusMoney>(config);
        case EnumBonusType::ATTACK: return std::make_unique<PlayerBonusAttack>(config);
        case EnumBonusType::SPEED: return std::make_unique<PlayerBonusSpeed>(config);
        case EnumBonusType::AIR_STRIKE: return std::make_unique<PlayerBonusAirStrike>(config);
    }
    throw std::out_of_range("bonus_type");
}

// A saved record whose type is not in the config is passed over.
void PlayerBonuses::LoadData() {
    for (const DataBonus& record : Save::Bonuses().GetBonuses())
        if (PlayerBonus* bonus = FindBonus(record.type)) bonus->SetData(record);
}

// Bonuses without a record are left out, and so they load as locked again.
void PlayerBonuses::SaveData() const {
    std::vector<DataBonus> records;
    for (const auto& bonus : _bonuses)
        if (bonus->Data()) records.push_back(*bonus->Data());
    Save::Bonuses().SetState(std::move(records));
}

void PlayerBonuses::InitView() {
    TryShowButtons();
    std::vector<Ref<PlayerBonus>> upgradable;
    // Locked bonuses are listed as well, because a card can unlock them. The list is fixed here: a
    // bonus disabled later stays in it.
    for (const auto& bonus : _bonuses)
        if (bonus->IsABEnabled() && bonus->CanUpgrade()) upgradable.push_back(bonus.get());
    _upgrades = std::make_unique<PlayerBonusesUpgrade>(std::move(upgradable));
}

void PlayerBonuses::TryShowButtons() const {
    HasUnlockedBonus() ? _view->ShowButtons() : _view->HideButtons();
}

void PlayerBonuses::Update() {
    for (const auto& bonus : _bonuses) bonus->Update();
}

// Gives the first bonus of the type, or null if the config lists none.
PlayerBonus* PlayerBonuses::FindBonus(EnumBonusType type) const {
    const auto found = std::ranges::find(_bonuses, type, &PlayerBonus::Type);
    return found == _bonuses.end() ? nullptr : found->get();
}

void PlayerBonuses::SetBonus(EnumBonusType type, int level) {
    PlayerBonus* bonus = FindBonus(type);
    // Asking for the level that the bonus already has must not replace its record, which would
    // drop the collected cards and the time of the last use.
    if (!bonus || bonus->GetLevel() == level) return;
    DataBonus record;
    record.type = type;
    record.level = Saturate<uint32_t>(level);
    bonus->SetData(std::move(record));
    // Raised after SetData, so a listener that asks finds the bonus unlocked.
    if (level == 1) OnBonusUnlocked(type);
    TryShowButtons();
}

void PlayerBonuses::Unlock(EnumBonusType type) {
    if (!BonusIsUnlocked(type)) SetBonus(type, 1);
}

bool PlayerBonuses::BonusIsUnlocked(EnumBonusType type) const {
    const PlayerBonus* bonus = FindBonus(type);
    return bonus && bonus->IsUnlocked();
}

bool PlayerBonuses::HasUnlockedBonus() const {
    return std::ranges::any_of(_bonuses, [](const auto& bonus) { return bonus->IsABEnabled() && bonus->IsUnlocked(); });
}

// Narrower than HasUnlockedBonus: the bar can have buttons while none of them leads to an upgrade.
bool PlayerBonuses::NeedShowUpgrades() const {
    return std::ranges::any_of(
        _bonuses, [](const auto& bonus) { return bonus->IsABEnabled() && bonus->IsUnlocked() && bonus->CanUpgrade(); });
}

bool PlayerBonuses::CanBuyCardByCards() const {
    return std::ranges::any_of(_bonuses, &PlayerBonus::CheckCardForBuyingByCards);
}

bool PlayerBonuses::CanBuyCardByCoins() const {
    return std::ranges::any_of(_bonuses, &PlayerBonus::CheckCardForBuyingByCoin);
}

// The bonus stays in _bonuses, disabled and with its button hidden, so SaveData still writes its
// record.
void PlayerBonuses::RemoveBonusFromList(EnumBonusType type) {
    for (const auto& bonus : _bonuses)
        if (bonus->Type() == type) bonus->SetABEnabled(false);
}

// Takes effect when the next cooldown starts; one that is already running keeps its deadline.
void PlayerBonuses::SetBonusCooldown(EnumBonusType type, float seconds) {
    for (const auto& bonus : _bonuses)
        if (bonus->Type() == type) bonus->OverrideCooldown(seconds);
}

void PlayerBonuses::SetBonusRewardProfit(EnumBonusType type, float seconds) {
    for (const auto& bonus : _bonuses)
        if (bonus->Type() == type) bonus->SetRewardProfit(seconds);
}
