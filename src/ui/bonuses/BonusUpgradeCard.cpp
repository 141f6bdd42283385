/*
 * Shows one bonus and lets the player put cards into it and buy its next level. Init binds the
 * bonus, writes the fixed texts and connects the buttons; UpdateView then redraws whatever depends
 * on level, points, cards and coins. The two tap handlers change the saved state but do not
 * redraw: they raise OnUpgraded, and the window answers by updating all cards, since cards and
 * coins are shared between them.
 */
#include "ui/bonuses/BonusUpgradeCard.h"

#include <fmt/core.h>

#include "core/G.h"
#include "core/Player.h"
#include "core/save/Save.h"
#include "core/state/Inventory.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "engine/math/Saturate.h"
#include "engine/text/Localization.h"
#include "foundation/extensions/FloatExtension.h"
#include "foundation/log/Error.h"
#include "progression/bonuses/PlayerBonuses.h"

namespace {
bool HasCard() {
    return Save::Inventory().GetConsumableItemAmount(EnumConsumable::CARDS) > 0;
}

bool CanPay(float price) {
    return price <= static_cast<float>(Save::Inventory().GetConsumableItemAmount(EnumConsumable::COIN));
}

// Row N - 1 holds the value of level N. At level 3 the text joins rows[2] and rows[3], the present
// and the next value. Level 0 is held at the first row. A locked bonus or one at its top level
// shows a single value, which also keeps the index below from running past the last row.
std::string EffectText(const PlayerBonus& bonus) {
    const std::vector<ConfBonusLevel>& rows = bonus.Config().levels;
    const float now = rows.at(std::max(bonus.GetLevel() - 1, 0)).value;
    if (!bonus.IsUnlocked() || bonus.IsMaxLevel()) return FloatExtension::Plain(now);
    return FloatExtension::Plain(now) + " -> " + FloatExtension::Plain(rows[bonus.GetLevel()].value);
}
}  // namespace

void BonusUpgradeCard::Describe(Fields& fields) {
    fields("title", _title)("level", _level)("description", _description)("icon", _icon);
    fields("damageHeader", _damageHeader)("damageText", _damageText);
    fields("progressBar", _progressBar)("progressFillerText", _progressFillerText)("progressFiller", _progressFiller);
    fields("upgradePointsButton", _upgradePointsButton)("upgradeButton", _upgradeButton)("upgradePrice", _upgradePrice);
    fields("maxLevel", _maxLevel)("disabledBackground", _disabledBackground);
}

void BonusUpgradeCard::Init(PlayerBonus* bonus) {
    // Must come before SetDefaultView, which uses the bonus without a null check.
    _bonus = bonus;
    SetDefaultView();
    _disabledBackground->SetActive(!bonus->IsUnlocked());
    _upgradePointsButton->OnClick.Connect(this, &BonusUpgradeCard::OnUpgradePoints);
    _upgradeButton->OnClick.Connect(this, &BonusUpgradeCard::OnUpgrade);
    // The header is stored as translated text, so it has to be written again when the language
    // changes.
    Localization::OnLanguageChanged().Connect(this, [this] {
        SetDefaultView();
        UpdateView();
    });
    UpdateView();
}

void BonusUpgradeCard::SetDefaultView() {
    const ConfBonus& config = _bonus->Config();
    _title->SetTerm(config.name);
    _description->SetTerm(config.description);
    _icon->SetSprite(config.icon);
    const bool isMoney = config.bonus_type == EnumBonusType::MONEY;
    _damageHeader->SetText(Localization::Translate(isMoney ? "bonusDamageHeader" : "bonusMultiplierHeader") + ":");
}

void BonusUpgradeCard::UpdateView() {
    // An update that arrives before Init has nothing to draw.
    if (!_bonus) return;
    const int level = _bonus->GetLevel();
    const int points = _bonus->UpgradePoints();
    const int need = PlayerBonus::GetExp(level);
    const float price = PlayerBonus::GetCost(level);
    const bool isMax = _bonus->IsMaxLevel();

    _level->SetText(std::to_string(level));
    _damageText->SetText(EffectText(*_bonus));
    _maxLevel->SetActive(isMax);

    // The bar and the buy button exclude each other. With 3 points of 5 the bar shows; at 5 the
    // button replaces it; at the top level both go and the max mark stays.
    _progressBar->SetActive(!isMax && points < need);
    _progressFillerText->SetText(fmt::format("{}/{}", points, need));
    // Divided as floats: 3 of 5 fills 0.6, where whole numbers would give 0.
    _progressFiller->SetFillAmount(static_cast<float>(points) / static_cast<float>(need));
    _upgradePointsButton->SetInteractable(HasCard());

    _upgradeButton->Object()->SetActive(!isMax && points >= need);
    _upgradePrice->SetText(FloatExtension::Format(price) + "<sprite index=0>");
    _upgradeButton->SetInteractable(CanPay(price));
}

void BonusUpgradeCard::OnUpgradePoints() {
    Error::Verify(_bonus != nullptr, "Trying upgrade null bonus");
    // Asked again on the tap, because the button's state dates from the last UpdateView and
    // another card may have used the last one since.
    if (!HasCard()) return;
    _bonus->AddUpgradePoint();
    OnUpgraded();
}

void BonusUpgradeCard::OnUpgrade() {
    Error::Verify(_bonus != nullptr, "Trying upgrade null bonus");
    // Read before the level rises, so the player pays the price that was on the button. Full
    // points are not tested here; UpdateView shows this button only when they are reached.
    const float price = PlayerBonus::GetCost(_bonus->GetLevel());
    if (!CanPay(price)) return;
    Save::Inventory().RemoveConsumableItem(EnumConsumable::COIN, Saturate<uint64_t>(price));
    G::GetPlayer().Bonuses().SetBonus(_bonus->Type(), _bonus->GetLevel() + 1);
    OnUpgraded();
}
