/*
 * Draws one bonus button from the states it is told and passes input back through two events. Init
 * prepares the icon and the reward button. After that the owner calls the setters as the bonus
 * changes, and nothing here remembers or checks the state, so the owner must keep the calls
 * consistent. Taps reach OnClicked only while SetActive(true) is in force.
 */
#include "ui/bonuses/BonusButton.h"

#include <fmt/core.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Shine.h"
#include "engine/canvas/controls/Button.h"
#include "engine/math/Saturate.h"
#include "ui/widgets/attention/TutorialAttentionButton.h"
#include "ui/widgets/reward/RewardButton.h"

void BonusButton::Describe(Fields& fields) {
    fields("button", _button)("background", _background)("icon", _icon)("lock", _lock)("disabled", _disabled);
    fields("cooldownTimer", _cooldownTimer)("actionTimer", _actionTimer);
    fields("activeBackground", _activeBackground)("disableBackground", _disableBackground);
    fields("rewardButton", _rewardButton)("rewardProfitText", _rewardProfitText);
    fields("tutorial", _tutorial)("shiny", _shiny);
}

// Rounding up keeps a running timer from showing 0:00 early: 0.3 gives 0:01, and 59.2 becomes 60
// and gives 1:00. Negative time is held at 0:00.
std::string BonusButton::TimeText(float seconds) {
    const int whole = std::max(CeilToInt(seconds), 0);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

void BonusButton::Init(std::string_view iconPath) {
    _icon->SetSprite(iconPath);
    DisableRewardButton();
    // Forwards the result as it comes, false included, so listeners must test it before granting
    // anything.
    _rewardButton->SetHandler([this](bool result) { OnRewardButtonResult(result); });
    HideTutorial();
}

void BonusButton::SetActive(bool state) {
    // Disconnecting first keeps one connection however often the state is set. Otherwise two calls
    // with true would report each tap twice.
    _button->OnClick.Disconnect(this);
    if (state) _button->OnClick.Connect(this, [this] { OnClicked(); });
    _background->SetColor(state ? _activeBackground : _disableBackground);
    _lock->SetActive(!state);
}

void BonusButton::SetInteractable(bool state) {
    _button->SetInteractable(state);
    // The shine follows interactability, so it draws the eye only to a button that can be used.
    state ? _shiny->Play() : _shiny->Stop();
}

void BonusButton::ShowActionTimer(bool state) {
    _actionTimer->Object()->SetActive(state);
}

void BonusButton::ShowCooldownTimer(bool state) {
    // The dimming and the timer switch together, so a cooldown never shows one without the other.
    _disabled->SetActive(state);
    _cooldownTimer->Object()->SetActive(state);
}

void BonusButton::SetActionTimerText(float seconds) {
    _actionTimer->SetText(TimeText(seconds));
}

void BonusButton::SetCooldownTimerText(float seconds) {
    _cooldownTimer->SetText(TimeText(seconds));
}

void BonusButton::SetRewardProfitText(float seconds) {
    // The minus marks time taken off the cooldown: 90 seconds reads -1:30.
    _rewardProfitText->SetText("-" + TimeText(seconds));
}

void BonusButton::EnableRewardButton() {
    _rewardButton->Object()->SetActive(true);
    // May be called repeatedly: Begin is skipped when the reward button has already begun.
    if (!_rewardButton->IsBegin()) _rewardButton->Begin();
}

void BonusButton::DisableRewardButton() {
    _rewardButton->Object()->SetActive(false);
}

void BonusButton::ShowTutorial() {
    _tutorial->Show();
}

void BonusButton::HideTutorial() {
    _tutorial->Hide();
}
