// Under the wheel: the price of the next spin, or the countdown to tomorrow's once today's are used up.
#pragma once

#include "engine/scene/Component.h"

class PriceOffersSection;
class TimerView;
class WheelOfFortune;

class UsageSuggestionUI : public Component {
public:
    // A spin has been paid for.
    Event<> OnSuggestionCompleted;

    void Init();
    void SetOwner(WheelOfFortune& wheel);
    // Offers the next spin.
    void Activate();

private:
    void Describe(Fields& fields) override;
    void Update() override;
    void TryChangeView();

    Ref<PriceOffersSection> _priceOffersSection;
    Ref<TimerView> _timerView;
    Ref<WheelOfFortune> _owner;
};
