/*
 * Carries one spin from the completed suggestion to the payout. The prize is drawn first and kept
 * in _prize, the wheel then turns to show it, and the session gets it when the turn ends, the
 * window hides or a settle-up is signalled. _prize thus also marks a spin under way: while it is
 * set, autosaves are postponed and the sectors stay as they are.
 */
#include "ui/wheel/WheelOfFortuneWindow.h"

#include "core/G.h"
#include "core/Session.h"
#include "engine/canvas/controls/Button.h"
#include "services/analytics/ProductStatistics.h"
#include "ui/wheel/UsageSuggestionUI.h"
#include "ui/wheel/WheelOfFortuneUI.h"

void WheelOfFortuneWindow::Describe(Fields& fields) {
    fields("closeButton", _closeButton)("wheel", _wheelOfFortuneUI)("suggestion", _usageSuggestionUI);
}

void WheelOfFortuneWindow::OnInit() {
    _closeButton->OnClick.Connect(this, &WheelOfFortuneWindow::Close);
    _wheelOfFortuneUI->Init();
    _usageSuggestionUI->Init();
    _usageSuggestionUI->OnSuggestionCompleted.Connect(this, &WheelOfFortuneWindow::OnSuggestionComplete);
    G::OnSettleUp().Connect(this, &WheelOfFortuneWindow::GrantPrize);
    G::PostponeAutosaveWhile(this, [this] { return _prize.has_value(); });
}

void WheelOfFortuneWindow::Init(WheelOfFortune& owner) {
    _owner = &owner;
    // Drops the subscriptions to an earlier owner, so that a second Init does not leave the old
    // wheel refreshing this window.
    _ownerChanges.Reset();
    owner.OnChangeActivePack.Connect(_ownerChanges, [this] { RefreshItems(); });
    owner.OnRefilteredItems.Connect(_ownerChanges, [this] { RefreshItems(); });
    _usageSuggestionUI->SetOwner(owner);
    RefreshItems();
}

void WheelOfFortuneWindow::OnHidden() {
    // Hiding stops the wheel.
    if (_prize) FinishSpin();
}

void WheelOfFortuneWindow::RefreshItems() {
    // A turning wheel keeps its prizes, or it would stop on one that is not paid. The next spin catches up.
    if (!_prize) _wheelOfFortuneUI->SetItems(_owner->GetActiveItems());
}

void WheelOfFortuneWindow::OnSuggestionComplete() {
    _closeButton->Object()->SetActive(false);
    if (_owner->GetPriceOffer().GetPriceType() == EnumOfferPrice::FREE) {
        ProductStatistics::DesignEvent("free_spin_wheel_of_fortune");
    } else {
        ProductStatistics::RewardedVideoShown("reward_wheel_of_fortune");
    }
    // Has to come before _prize is set, because RefreshItems does nothing while a prize is
    // pending.
    RefreshItems();
    _prize = _owner->Roll();
    // A hidden window has no turn to wait for, so the prize is paid at once.
    if (!IsVisible()) return FinishSpin();
    _wheelOfFortuneUI->Roll(*_prize, [this] { FinishSpin(); });
}

void WheelOfFortuneWindow::FinishSpin() {
    _closeButton->Object()->SetActive(true);
    _usageSuggestionUI->Activate();
    GrantPrize();
}

void WheelOfFortuneWindow::GrantPrize() {
    // The exchange empties _prize before paying, so when several paths lead here the later ones
    // find nothing and the prize is paid once.
    if (const auto prize = std::exchange(_prize, {}))
        G::GetSession()->ApplyItem(prize->ProtoID(), prize->ActualAmount());
}
