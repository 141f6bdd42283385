// The casino: pay, watch the wheel turn, take the prize. Show it, then hand it the wheel with Init.
#pragma once

#include "progression/wheel/WheelOfFortune.h"
#include "ui/framework/Window.h"

class Button;
class UsageSuggestionUI;
class WheelOfFortuneUI;

class WheelOfFortuneWindow : public ParameterlessWindow {
public:
    void Init(WheelOfFortune& owner);

private:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void OnHidden() override;
    void RefreshItems();
    void OnSuggestionComplete();
    void FinishSpin();
    void GrantPrize();

    Ref<Button> _closeButton;
    Ref<WheelOfFortuneUI> _wheelOfFortuneUI;
    Ref<UsageSuggestionUI> _usageSuggestionUI;
    Ref<WheelOfFortune> _owner;
    Subscriptions _ownerChanges;
    // Won, while the wheel still turns.
    std::optional<WeightedItem> _prize;
};
