/*
 * Switches between the price of a spin and a timer, depending on the wheel's uses today. Init
 * passes a successful payment on, and SetOwner follows the wheel's refreshes; SetOwner must come
 * before Activate, as TryChangeView reads the owner unchecked.
 */
#include "ui/wheel/UsageSuggestionUI.h"

#include "progression/wheel/WheelOfFortune.h"
#include "ui/wheel/OfferButtons.h"
#include "ui/widgets/TimerView.h"

void UsageSuggestionUI::Describe(Fields& fields) {
    fields("offers", _priceOffersSection)("timer", _timerView);
}

void UsageSuggestionUI::Init() {
    _priceOffersSection->OnOfferSuccess.Connect(this, [this] { OnSuggestionCompleted(); });
}

void UsageSuggestionUI::SetOwner(WheelOfFortune& wheel) {
    // Otherwise the earlier wheel would go on calling TryChangeView.
    if (_owner) _owner->OnRefreshed.Disconnect(this);
    _owner = &wheel;
    wheel.OnRefreshed.Connect(this, &UsageSuggestionUI::TryChangeView);
    _priceOffersSection->SetPriceOffer(wheel.GetPriceOffer());
    TryChangeView();
}

void UsageSuggestionUI::Activate() {
    _priceOffersSection->Activate();
    TryChangeView();
}

void UsageSuggestionUI::TryChangeView() {
    // With 3 uses of 3 the timer shows; an unlimited wheel never gets there.
    if (_owner->MaxUsesPerDay() != WheelOfFortune::UNLIMITED &&
        std::cmp_greater_equal(_owner->UsesPerDay(), _owner->MaxUsesPerDay())) {
        _timerView->Show();
        _priceOffersSection->Hide();
    } else {
        _timerView->Hide();
        _priceOffersSection->Show();
        _priceOffersSection->Begin();
    }
}

void UsageSuggestionUI::Update() {
    if (_owner) _timerView->SetRemainingTime(_owner->GetRefreshTimer().TimeToRefresh());
}
