// The developer's launcher of the windows that play does not open: each button closes it and opens one of them.
#pragma once

#include "ui/framework/Window.h"

class Button;

class TestPlayWindow : public ParameterlessWindow {
public:
    // In front of the HUD, with the other popups.
    int ZOrder() const override { return -10; }
    // What the buttons open, with the arguments that they prepare.
    static void ShowLose();
    static void ShowWin();
    static void ShowChest();
    static void ShowOffline();
    static void ShowDaily();

private:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void Launch(Button* button, void (*show)());

    Ref<Button> _loseButton;
    Ref<Button> _winButton;
    Ref<Button> _chestWindow;
    Ref<Button> _offline;
    Ref<Button> _daily;
};
