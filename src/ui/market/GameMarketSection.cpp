/*
 * Drives the button of one unit kind: its shine, tutorial pointer, lock and savings bar.
 * SetUpgradeAvailability takes what the panel found and tells the caller whether a shine has just
 * started, so that the caller can restart the others with it. UpdateOpenProgress works from the
 * player's grade and coins instead, and picks between locked, saving up and open. All of it
 * depends on the kind stored by Init, which therefore has to come first.
 */
#include "ui/market/GameMarketSection.h"

#include "battle/balance/EconomyUtils.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/save/Save.h"
#include "core/state/DialogEventsData.h"
#include "core/state/Inventory.h"
#include "engine/canvas/Shine.h"
#include "engine/math/Saturate.h"
#include "foundation/extensions/FloatExtension.h"
#include "foundation/records/conf/ConfUnits.h"
#include "ui/widgets/attention/TutorialAttentionButton.h"
#include "ui/widgets/progress/ExpProgressBar.h"
#include "ui/widgets/progress/ProgressSectionCaptioned.h"
#include "ui/widgets/upgrade/UpgradeAvailability.h"

void GameMarketButton::Describe(Fields& fields) {
    fields("icon", _icon);
}

void GameMarketButton::Init(std::string_view iconPath) {
    _icon->SetSprite(iconPath);
    StopShine();
    DisableTutorial();
}

void GameMarketButton::OnPointerDown(const PointerEvent&) {
    // A button starts inactive and ignores presses until SetActive(true), which the section's Init
    // calls.
    if (_isActive) OnClicked();
}

void GameMarketButton::ShowIcon() {
    _icon->SetEnabled(true);
}

void GameMarketButton::HideIcon() {
    _icon->SetEnabled(false);
}

void GameMarketButton::EnableTutorial() {
    GetComponent<TutorialAttentionButton>()->Show();
}

void GameMarketButton::DisableTutorial() {
    GetComponent<TutorialAttentionButton>()->Hide();
}

bool GameMarketButton::TryStartShine() {
    auto* shine = GetComponent<Shine>();
    // Availability is reported again and again, so a running shine is left alone and false tells
    // the caller that nothing began.
    if (shine->IsPlaying()) return false;
    shine->Play();
    return true;
}

void GameMarketButton::StopShine() {
    GetComponent<Shine>()->Stop();
}

void GameMarketButton::ResetShine() {
    // Only a shine that is already running is played again, so a reset cannot light a button that
    // has nothing to buy.
    if (auto* shine = GetComponent<Shine>(); shine->IsPlaying()) shine->Play();
}

void GameMarketSection::Describe(Fields& fields) {
    fields("button", _button)("background", _background)("activeColor", _activeBackground)("inactiveColor",
                                                                                           _inactiveBackground);
    fields("progress", _progress)("lock", _closedSection)("availability", _upgradeAvailability)("experience",
                                                                                                _expProgress);
}

void GameMarketSection::Init(const ConfFarm& config) {
    _type = config.type;
    _button->Init(config.iconPath);
    _button->SetActive(true);
    _button->OnClicked.Connect(this, [this] { OnSelected(_type); });
    _expProgress->Init(_type);
}

void GameMarketSection::Show() {
    _background->SetColor(_activeBackground);
}

void GameMarketSection::Hide() {
    _background->SetColor(_inactiveBackground);
}

void GameMarketSection::UpdateView() {
    // The pointer is for a kind that is not owned yet and can be bought, so either condition
    // failing removes it. The availability is the one from the last SetUpgradeAvailability call,
    // which itself only ever turns the pointer on.
    if (G::GetPlayer().HasFarmer(_type) || !_isUpgradeAvailability) _button->DisableTutorial();
}

bool GameMarketSection::SetUpgradeAvailability(bool isAvailable) {
    _isUpgradeAvailability = isAvailable;
    _upgradeAvailability->SetAvailable(isAvailable);
    if (!isAvailable) {
        _button->StopShine();
        return false;
    }
    if (!G::GetPlayer().HasFarmer(_type) && Save::DialogEvents().IsCompleted(EnumDialogEvent::HIRE))
        _button->EnableTutorial();
    return _button->TryStartShine();
}

void GameMarketSection::UpdateOpenProgress() {
    const Player& player = G::GetPlayer();
    const bool isOwned = player.HasFarmer(_type);
    // With a player grade of 2, an unowned kind of farmer grade 3 is next, while one of grade 4
    // stays locked. std::cmp_equal keeps the comparison right if the two types differ in sign.
    const bool isNext = !isOwned && std::cmp_equal(player.GetIntGrade() + 1, Player::GetIntFarmerGrade(_type));
    isOwned || isNext ? HideClosedSection() : ShowClosedSection();

    const uint64_t coins = Save::Inventory().GetConsumableItemAmount(EnumConsumable::COIN);
    const uint64_t price = EconomyUtils::Cost(_type, 0);
    // The bar is only for the next kind while the coins fall short. At a price of 500 it shows for
    // 300 coins and is gone at exactly 500.
    if (!isNext || coins >= price) return _progress->Hide();
    _progress->Show();
    SetProgress(coins, price);
}

void GameMarketSection::SetProgress(uint64_t current, uint64_t target) {
    const std::string text =
        FloatExtension::Format(static_cast<float>(current)) + "/" + FloatExtension::Format(static_cast<float>(target));
    // The cover takes a 32-bit target, so a dearer kind is shown in larger units.
    const uint64_t unit = target / std::numeric_limits<uint32_t>::max() + 1;
    // For a target of 500 the unit is 1 and nothing changes. For 10,000,000,000 the unit is 2 + 1
    // = 3, so the target becomes 3,333,333,333, which fits, and 5,000,000,000 coins become
    // 1,666,666,666, still half. The unit is at least 1, so the division is valid, and the text
    // keeps the unscaled amounts.
    _progress->SetProgress(current / unit, Saturate<uint32_t>(target / unit), text);
}

void GameMarketSection::ShowClosedSection() {
    _closedSection->SetActive(true);
    _button->HideIcon();
}

void GameMarketSection::HideClosedSection() {
    _closedSection->SetActive(false);
    _button->ShowIcon();
}
