// The settings and stats buttons of the HUD, the settings themselves, and the legal pages behind them.
#pragma once

#include "ui/framework/Window.h"

class Button;
class CheckBox;

// Holds no state of its own; its buttons only open other windows.
class SettingsButtonWindow : public ParameterlessWindow {
private:
    void Describe(Fields& fields) override;
    void OnInit() override;

    Ref<Button> _settingsButton;
    Ref<Button> _statsButton;
};

// Changes take effect as a box is clicked, so closing has nothing to save or undo.
class SettingsWindow : public ParameterlessWindow {
public:
    int ZOrder() const override { return -7; }
    bool NeedShowBackground() const override { return true; }

private:
    void Describe(Fields& fields) override;
    void OnInit() override;

    Ref<Button> _closeButton;
    // Optional.
    Ref<Button> _gdprButton;
    // Both boxes read their setting once, in OnInit; a change made elsewhere later does not reach
    // them.
    Ref<CheckBox> _soundBox;
    Ref<CheckBox> _vibrationBox;
};

class GDPRWindow : public ParameterlessWindow {
public:
    // Differs from the -7 of the settings window, which opens this one without closing itself.
    int ZOrder() const override { return -10; }

private:
    void Describe(Fields& fields) override;
    void OnInit() override;

    Ref<Button> _closeButton;
    Ref<Button> _privacyButton;
    Ref<Button> _termsButton;
};
