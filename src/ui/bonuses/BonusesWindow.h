// The bonus bar, above the market's sections.
#pragma once

#include "ui/framework/Window.h"

class BonusButton;
class PlayerBonus;
class RectTransform;

class BonusesWindow : public ParameterlessWindow {
public:
    // Creates one button per bonus, in the order given, and leaves them hidden.
    void Init(const std::vector<Ref<PlayerBonus>>& bonuses);
    // Switches the inner view only, so the window itself can stay shown while its buttons are
    // hidden.
    void ShowButtons() { _view->SetActive(true); }
    void HideButtons() { _view->SetActive(false); }

private:
    void Describe(Fields& fields) override;
    void OnShowed() override;

    Ref<SceneObject> _view;
    Ref<RectTransform> _bannerOffset;
    // Copied once for each bonus into _buttonsContainer.
    Template<BonusButton> _button;
    Ref<SceneObject> _buttonsContainer;
};
