// Takes the player to the hangar and back.
#pragma once

#include "ui/framework/HiddenWindows.h"
#include "ui/framework/Window.h"

class Button;

class HangarButtonWindow : public ParameterlessWindow {
public:
    void OpenHangar() { OnOpenButtonClick(); }
    void OnOpenButtonClick();
    void OnCloseButtonClick();

private:
    void Describe(Fields& fields) override;
    void OnInit() override;

    Ref<Button> _closeButton;
    Ref<SceneObject> _closeButtonView;
    HiddenWindows _hidedWindows;
};

// The hangar's name plate.
class HangarWindow : public ParameterlessWindow {};
