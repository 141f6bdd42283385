// Asks for one to five stars, and for a comment when there are fewer than five.
#pragma once

#include <string>
#include <vector>

#include "ui/framework/Window.h"

class Button;
class TextInput;

class RateUsStars : public Component {
public:
    // Raised by every Set, even when the number stays the same.
    Event<> OnChanged;

    int CurrentStars() const { return _currentStars; }
    void Set(int stars);

private:
    void Describe(Fields& fields) override;
    void Awake() override;

    // The order matters: a star's position, counted from one, is the rating that its click sets.
    std::vector<Ref<Button>> _stars;
    int _currentStars = 0;
};

class RateUsWindow : public ParameterlessWindow {
public:
    int ZOrder() const override { return -15; }

private:
    void Describe(Fields& fields) override;
    void OnInit() override;
    // Each showing starts without a rating, which through OnChanged also disables the rate button.
    void OnShowed() override { _stars->Set(0); }
    // Activates the given section and turns the other two off.
    void ShowSection(const SceneObject* section);
    void OnRateButtonClick();
    void OnCloseClick();
    void SendRate(const std::string& comment);

    Ref<RateUsStars> _stars;
    Ref<SceneObject> _ratingSection;
    Ref<SceneObject> _closingSection;
    Ref<SceneObject> _feedbackSection;
    Ref<Button> _rateButton;
    Ref<Button> _feedbackSendButton;
    Ref<Button> _endCloseButton;
    Ref<Button> _topCloseButton;
    Ref<TextInput> _feedbackField;
    // Copied from the stars when the rate button is clicked; SendRate reports this number.
    int _ratedStars = 0;
};
