/*
 * Leads the player from collecting coins to a challenge, and shows the tickets that pay for it. A
 * change of coins reaches TryUpdateButtonState, which hides the button, shows its progress or
 * opens it, and an open button brings up the counter. The counter hears of new tickets through the
 * generator's OnGenerate; code that changes the inventory itself has to call Sync. The counter's
 * OnShow also hands the generator to the reward view, which offers a video while there is room for
 * another ticket.
 */
#include "ui/challenges/TicketWindows.h"

#include <fmt/format.h>

#include "battle/level/Level.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/save/Save.h"
#include "core/state/DialogEventsData.h"
#include "core/state/Inventory.h"
#include "core/state/PlayerProgress.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Shine.h"
#include "engine/canvas/controls/Button.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/math/Saturate.h"
#include "engine/text/Localization.h"
#include "progression/challenges/BaseChallengeMode.h"
#include "progression/challenges/TicketGenerator.h"
#include "services/ads/Ads.h"
#include "services/analytics/ProductStatistics.h"
#include "ui/challenges/ChallengeAcceptWindow.h"
#include "ui/framework/UI.h"
#include "ui/widgets/attention/TutorialAttentionButton.h"
#include "ui/widgets/progress/ProgressSectionCaptioned.h"
#include "ui/widgets/reward/RewardButton.h"

void TicketRewardView::Describe(Fields& fields) {
    fields("button", _button);
}

void TicketRewardView::Init(TicketGenerator* generator) {
    _generator = generator;
    _button->SetPlacement("ticket");
    _button->SetHandler(OnRewardResult);
}

void TicketRewardView::OnRewardResult(bool result) {
    if (!result) return;
    ProductStatistics::RewardedVideoShown("reward_get_ticket");
    Save::Inventory().AddConsumableItem(EnumConsumable::TICKET, 1);
    // The ticket goes straight into the inventory, so no OnGenerate can be counted on to refresh
    // the number.
    UI::GetOrCreateWindow<TicketsCounterWindow>()->Sync();
}

void TicketRewardView::Update() {
    const bool isOffered = _generator && !_generator->IsFull() && Ads::HasRewardVideo();
    // The first child is switched and not this object itself, so the component stays on and can
    // bring the offer back when a video is ready.
    Object()->Children().front()->SetActive(isOffered);
    // Update comes here again and again while the offer stands; IsBegin keeps the button from
    // being started twice.
    if (isOffered && !_button->IsBegin()) _button->Begin();
}

void TicketsCounterWindow::Describe(Fields& fields) {
    fields("timer", _timer)("amount", _amount)("valueChangeFeedbacks", _valueChangeFeedbacks);
    fields("timerContainer", _timerContainer)("ticketRewardView", _ticketRewardView);
}

void TicketsCounterWindow::OnShow(TicketGenerator* generator) {
    // The window can be shown again with the same generator, and without this step the handler
    // would be connected twice.
    if (_generator) _generator->OnGenerate.Disconnect(this);
    _generator = generator;
    _generator->OnGenerate.Connect(this, &TicketsCounterWindow::OnChangeTicketsCount);
    _ticketRewardView->Init(generator);
    Sync();
}

void TicketsCounterWindow::ShowAgain() {
    Show(&G::GetLevel()->Tickets());
}

SceneObject* TicketsCounterWindow::LootFlyTarget() const {
    return _amount->Object();
}

void TicketsCounterWindow::Sync() {
    UpdateText(Saturate<int>(TicketGenerator::Amount()));
}

void TicketsCounterWindow::UpdateText(int count) {
    _amount->SetText(std::to_string(count));
    // Remembering the number here, and not in the handler, means that a signal repeating what Sync
    // has already written plays no feedback.
    _lastCount = count;
}

void TicketsCounterWindow::OnChangeTicketsCount(int count) {
    if (count == _lastCount) return;
    // Stopped first, so that a second ticket restarts an effect that is still playing.
    _valueChangeFeedbacks->Stop();
    _valueChangeFeedbacks->Play();
    UpdateText(count);
}

void TicketsCounterWindow::Update() {
    const bool isCounting = _generator && !_generator->IsFull();
    _timerContainer->SetActive(isCounting);
    if (!isCounting) return;
    const int seconds = Saturate<int>(_generator->RemainingTime());
    // 125 seconds read 2:05; the seconds are padded to two digits.
    _timer->SetText(fmt::format("{}:{:02}", seconds / 60 % 60, seconds % 60));
}

void TicketButtonWindow::Describe(Fields& fields) {
    fields("button", _button)("progressSection", _progressSection)("attentionMark", _attentionMark);
    fields("shine", _shiny)("hint", _tutorial);
}

void TicketButtonWindow::OnInit() {
    G::GetPlayer().OnChangeCoins.Connect(this, &TicketButtonWindow::TryUpdateButtonState);
    Localization::OnLanguageChanged().Connect(this, &TicketButtonWindow::TryUpdateButtonState);
    _button->OnClick.Connect(this, [] { ShowAcceptWindow(); });
    // Hidden directly, because _isHintShown starts as false and SetHintShown(false) would take
    // that for no change and do nothing.
    _tutorial->Hide();
    HideButton();
    SyncChallengeData();
}

// Refreshes the cached challenge and the counter, but not the look of the button; that waits for
// the next TryUpdateButtonState.
void TicketButtonWindow::SyncChallengeData() {
    _activeChallenge = Save::Progress().GetCurrentChallenge();
    if (_counterWindow) _counterWindow->Sync();
}

void TicketButtonWindow::SetActive(bool isAllowed) {
    _isActiveState = isAllowed;
    isAllowed ? TryUpdateButtonState() : HideButton();
}

// Does nothing while the button is not allowed, the window is not visible or there is no level, so
// a coin signal cannot bring the button back during a run. Otherwise the ratio decides: 0.02 hides
// the button, 0.5 shows it locked with a progress bar, and 1 or more opens it.
void TicketButtonWindow::TryUpdateButtonState() {
    if (!_isActiveState || !IsVisible() || !G::GetLevel()) return;
    const PlayerProgress& progress = Save::Progress();
    const ChallengeOpening opening =
        progress.GetCurrentChallengeProgress(_activeChallenge, G::GetLevel()->Challenge()->ChallengeRemoteMultiplier());
    if (opening.Ratio < PROGRESS_FOR_SHOWING_BUTTON) return HideButton();

    const bool isOpen = opening.Ratio >= 1;
    _button->Object()->SetActive(true);
    SetButtonInteractState(isOpen);
    // An open challenge without a ticket can still be tapped, but it gets no mark.
    _attentionMark->SetActive(isOpen && TicketGenerator::Amount() > 0);
    // The hint waits for the challenge dialog to be completed and is gone for good after the first
    // entry.
    SetHintShown(isOpen && progress.ChallengeIsFirstEntry() &&
                 Save::DialogEvents().IsCompleted(EnumDialogEvent::CHALLENGE));
    if (isOpen) {
        ShowCounter();
        _progressSection->Hide();
    } else {
        _progressSection->Show();
        _progressSection->SetProgress(opening.Collected, Saturate<uint32_t>(opening.Target));
    }
}

void TicketButtonWindow::ShowAcceptWindow() {
    // Clears the condition for the hint, so the next state update takes the hint away.
    Save::Progress().SetChallengeIsFirstEntry(false);
    UI::ShowWindow<ChallengeAcceptWindow>();
}

void TicketButtonWindow::HideButton() {
    _button->Object()->SetActive(false);
    SetHintShown(false);
}

void TicketButtonWindow::ShowCounter() {
    // Created when the challenge is first open, so until then SyncChallengeData finds no counter
    // here and skips it.
    if (!_counterWindow) _counterWindow = UI::GetOrCreateWindow<TicketsCounterWindow>();
    if (!_counterWindow->IsVisible()) _counterWindow->ShowAgain();
}

void TicketButtonWindow::SetButtonInteractState(bool isInteractable) {
    _button->SetInteractable(isInteractable);
    // Coin changes come often, so the shine is touched only when its state differs; otherwise it
    // would start over with each of them.
    if (isInteractable != _shiny->IsPlaying()) isInteractable ? _shiny->Play() : _shiny->Stop();
}

void TicketButtonWindow::SetHintShown(bool isShown) {
    if (std::exchange(_isHintShown, isShown) != isShown) isShown ? _tutorial->Show() : _tutorial->Hide();
}
