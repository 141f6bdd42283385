// A button that flips between on and off, and shows one object for each.
#pragma once

#include "engine/canvas/controls/Button.h"

class Toggle : public Button {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    // Raises OnValueChanged when that is a change.
    void SetOn(bool isOn);

private:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Clicked() override;
    void Show();

    bool _isOn = false;
    Ref<SceneObject> _onView;
    Ref<SceneObject> _offView;
};
