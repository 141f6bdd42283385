/*
 * Runs the upgrade window and the button that toggles it. Both windows go through ToggleWindow,
 * which leaves showing and hiding to the player's upgrades object. Init fills the rows with a card
 * for each bonus, and any card's OnUpgraded refreshes the counter and all cards. While the window
 * runs, a routine also redraws the cards once a second.
 */
#include "ui/bonuses/BonusesUpgradeWindow.h"

#include <fmt/core.h>

#include "core/G.h"
#include "core/Player.h"
#include "core/save/Save.h"
#include "core/state/Inventory.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "engine/platform/EngineLog.h"
#include "foundation/pool/Assets.h"
#include "foundation/scene/TransformExtensions.h"
#include "progression/bonuses/PlayerBonuses.h"
#include "ui/bonuses/BonusUpgradeCard.h"

namespace {
uint64_t Cards() {
    return Save::Inventory().GetConsumableItemAmount(EnumConsumable::CARDS);
}

void ToggleWindow() {
    PlayerBonusesUpgrade* upgrades = G::GetPlayer().Bonuses().Upgrades();
    // The upgrades object can be absent; a tap then only logs an error.
    upgrades ? upgrades->ToggleWindow() : EngineLog::Error("Upgrades not was initiated");
}
}  // namespace

void BonusesUpgradeButtonWindow::Describe(Fields& fields) {
    fields("button", _button)("upgradeAvailability", _upgradeAvailability);
}

void BonusesUpgradeButtonWindow::OnInit() {
    _button->OnClick.Connect(this, [] { ToggleWindow(); });
}

SceneObject* BonusesUpgradeButtonWindow::LootFlyTarget() const {
    return _button->Object();
}

void BonusesUpgradeButtonWindow::Update() {
    const PlayerBonuses& bonuses = G::GetPlayer().Bonuses();
    // The marker lights when there is something to do: a card can go in and the player holds at
    // least one, or a level can be bought for coins.
    _upgradeAvailability->SetActive((bonuses.CanBuyCardByCards() && Cards() > 0) || bonuses.CanBuyCardByCoins());
}

void BonusesUpgradeWindow::Describe(Fields& fields) {
    fields("rows", _rows)("cardPrefab", _cardPrefab)("dummyPrefab", _dummyPrefab);
    fields("exitButton", _exitButton)("upgradeCardsCounter", _upgradeCardsCounter);
}

void BonusesUpgradeWindow::OnInit() {
    _exitButton->OnClick.Connect(this, [] { ToggleWindow(); });
}

void BonusesUpgradeWindow::Init(const std::vector<Ref<PlayerBonus>>& bonuses) {
    // Init can be called again: the old cards leave the rows, and the list is emptied so that the
    // placing below counts from zero.
    for (SceneObject* row : _rows) TransformExtensions::DestroyChilds(row);
    _cards.clear();
    for (PlayerBonus* bonus : bonuses) {
        // Two cards to a row, counted by the cards made so far. With 3 rows, cards 0 and 1 go to
        // row 0, 2 and 3 to row 1, and everything from 4 on to row 2, as the index stops at the
        // last row. There must be at least one row.
        BonusUpgradeCard* card = Assets::Create(_cardPrefab, _rows[std::min(_cards.size() / 2, _rows.size() - 1)]);
        card->Object()->SetName(std::string(EnumName(bonus->Type())));
        card->Init(bonus);
        // All cards are redrawn, not just the one tapped, because spending on one can leave
        // another without cards or coins.
        card->OnUpgraded.Connect(this, [this] {
            UpdateCounter();
            UpdateCards();
        });
        _cards.push_back(card);
    }
    // With 5 cards in 3 rows the fifth sits alone, and the dummy takes the place beside it.
    if (_cards.size() % 2 == 1) Assets::Create(_dummyPrefab, _rows.back());
    UpdateCounter();
}

void BonusesUpgradeWindow::UpdateCounter() {
    _upgradeCardsCounter->SetText(fmt::format("{}<sprite index=0>", Cards()));
    // The label bounces whenever it is switched on.
    _upgradeCardsCounter->Object()->SetActive(false);
    _upgradeCardsCounter->Object()->SetActive(true);
}

void BonusesUpgradeWindow::UpdateCards() const {
    for (BonusUpgradeCard* card : _cards) card->UpdateView();
}

// Coins and cards can change without a tap in this window, so what can be afforded is worked out
// again each second.
Routine BonusesUpgradeWindow::KeepCardsCurrent() {
    for (;;) {
        co_await Seconds(1);
        UpdateCards();
    }
}
