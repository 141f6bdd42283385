// The choice that floats over the barracks: the merge board, or the hangar.
#pragma once

#include "ui/framework/Window.h"

class Button;

class CityMergeButton : public Component {
public:
    Ref<Button> GetButton() const { return _button; }
    // Covers the button of a kind of merging that the player has not won yet.
    void ChangeBlockStatus(bool isBlocked) { _blockedButton->SetActive(isBlocked); }

private:
    void Describe(Fields& fields) override;

    Ref<Button> _button;
    Ref<SceneObject> _blockedButton;
};

class CityMergeWindow : public ParameterlessWindow {
public:
    // Runs when the chosen screen hides.
    void SetCallback(std::function<void()> callback) { _callback = std::move(callback); }
    void SetAnchorTarget(SceneObject* target);

private:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void OnShowed() override;
    void ActivateSoldierMerge();
    void ActivateTankMerge();
    void MergeHidden(Window* window);

    Ref<CityMergeButton> _soldierMergeButton;
    Ref<CityMergeButton> _tankMergeButton;
    std::function<void()> _callback;
};
