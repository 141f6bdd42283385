// An on/off switch that shows one of two pictures.
#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;

class CheckBox : public Component {
public:
    // Raised by the player's clicks only.
    Event<bool> OnChangeState;

    bool IsChecked() const { return _isChecked; }
    void SetState(bool isChecked);
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable);

private:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnClick();
    void UpdateView();

    Ref<Button> _button;
    Ref<Image> _activeImage;
    Ref<Image> _inactiveImage;
    bool _isInteractable = true;
    bool _isChecked = true;
};
