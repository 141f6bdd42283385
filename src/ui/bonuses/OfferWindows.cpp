/*
 * Presents two kinds of offer, each a button with a callback for the tap. In the bonus window
 * ShowMoney and ShowBuff store the amount, write the labels and hand over to ShowOffer, which
 * resets the look and arms the button for one tap. A money offer hides itself after its callback,
 * while a buff stays on screen so that its owner can run the timer and the fill. The air strike
 * window has a single design with a free or an ad picture, and StopWork closes it for later
 * offers.
 */
#include "ui/bonuses/OfferWindows.h"

#include <fmt/core.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "engine/text/Localization.h"
#include "foundation/extensions/FloatExtension.h"
#include "ui/bonuses/BonusButton.h"
#include "ui/widgets/attention/TutorialAttentionButton.h"
#include "ui/widgets/attention/UiEffects.h"

void RewardBonusWindow::Describe(Fields& fields) {
    fields("button", _button)("timerBlock", _timerBlock)("timerText", _timerText)("fillImage", _fillImage);
    fields("buffDesign", _buffDesign)("buffIcon", _buffIcon)("buffText", _buffText);
    fields("moneyDesign", _moneyDesign)("moneyText", _moneyText);
    fields("adsMarker", _adsMarker)("glow", _glow)("pulse", _pulse);
}

void RewardBonusWindow::OnInit() {
    HideDesign();
    Localization::OnLanguageChanged().Connect(this, &RewardBonusWindow::WriteAmounts);
}

// Writes both labels from the stored numbers, so a language change can redraw the amounts without
// knowing which offer is on.
void RewardBonusWindow::WriteAmounts() {
    _moneyText->SetText(FloatExtension::Format(_money));
    _buffText->SetText("x" + FloatExtension::Plain(_multiplier));
}

void RewardBonusWindow::ShowMoney(float money, std::function<void()> callback) {
    _money = money;
    WriteAmounts();
    // The callback runs before the design goes, so an offer shown from inside it would be hidden
    // again.
    ShowOffer(_moneyDesign, [this, callback = std::move(callback)] {
        callback();
        HideDesign();
    });
}

void RewardBonusWindow::ShowBuff(std::string_view iconPath, float multiplier, std::function<void()> callback) {
    _buffIcon->SetSprite(iconPath);
    _multiplier = multiplier;
    WriteAmounts();
    ShowOffer(_buffDesign, std::move(callback));
}

void RewardBonusWindow::ShowOffer(SceneObject* design, std::function<void()> callback) {
    // Clears what the last offer left, such as the other design or a timer, before the new one is
    // switched on.
    HideDesign();
    design->SetActive(true);
    _button->Object()->SetActive(true);
    // ShowTimer may have locked the button for the previous buff.
    _button->SetInteractable(true);
    ChangePretty(true);
    // Drops the handler of an offer that was never tapped; otherwise one tap would run both
    // callbacks.
    _button->OnClick.Disconnect(this);
    _button->OnClick.Connect(this, [this, callback = std::move(callback)] {
        ChangePretty(false);
        SetFillAmount(1);
        _button->OnClick.Disconnect(this);
        callback();
    });
}

void RewardBonusWindow::ChangePretty(bool isOn) {
    _adsMarker->SetActive(isOn);
    _glow->SetActive(isOn);
    isOn ? _pulse->Play() : _pulse->Stop();
}

void RewardBonusWindow::SetFillAmount(float share) {
    // Skipped while the window is hidden, so the owner has to send the share again once it is
    // visible.
    if (IsVisible()) _fillImage->SetFillAmount(share);
}

void RewardBonusWindow::ShowTimer() {
    _timerBlock->SetActive(true);
    // The button stays on screen as the frame of the running buff but takes no taps until the next
    // ShowOffer.
    _button->SetInteractable(false);
}

void RewardBonusWindow::SetTimer(float seconds) {
    // Pads to five characters: 1:02 becomes 01:02, and 10:00 stays as it is.
    if (IsVisible()) _timerText->SetText(fmt::format("{:0>5}", BonusButton::TimeText(seconds)));
}

void RewardBonusWindow::HideDesign() {
    _button->Object()->SetActive(false);
    for (SceneObject* part : {_buffDesign, _moneyDesign, _timerBlock, _glow}) part->SetActive(false);
}

void RewardAirStrikeWindow::Describe(Fields& fields) {
    fields("view", _view)("button", _button)("tutorial", _tutorial);
    fields("adsImage", _adsImage)("adsSprite", _adsSprite)("freeSprite", _freeSprite);
}

void RewardAirStrikeWindow::ShowDesign(EnumAirStrikeView view, std::function<void()> callback) {
    // After StopWork a request is dropped without running its callback.
    if (!_canWork) return;
    const bool isFree = view == EnumAirStrikeView::FREE;
    _view->SetActive(true);
    isFree ? _tutorial->Show() : _tutorial->Hide();
    _adsImage->SetSprite(isFree ? _freeSprite : _adsSprite);
    // A repeated call replaces the callback instead of adding a second one.
    _button->OnClick.Disconnect(this);
    _button->OnClick.Connect(this, [this, callback = std::move(callback)] {
        // Hidden first, so the callback is free to show the next offer. The callback may be empty.
        HideDesign();
        if (callback) callback();
    });
}

void RewardAirStrikeWindow::StopWork() {
    // Cleared before hiding, so from here on ShowDesign does nothing.
    _canWork = false;
    HideDesign();
}
