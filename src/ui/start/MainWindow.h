// The start screen over the battle: play, the level, the settings, the shop and the buffs.
#pragma once

#include "ui/framework/HiddenWindows.h"
#include "ui/framework/Window.h"

class Button;
class BuffSection;
class Label;

enum class EnumPlayButtonAction {
    ON_CLICK,
    ON_DOWN,  // plays as the finger goes down
};
ENUM_NAMES(EnumPlayButtonAction, "ON_CLICK", "ON_DOWN");

class MainWindow : public ParameterlessWindow {
public:
    void Play() { Hide(); }
    // Its click is for the cosmetic market to take.
    Button* ShopButton() const { return _shopButton; }

private:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void OnShowed() override;
    void OnHidden() override { _hidedWindows.Restore(); }
    void SyncLevelNumber();

    Ref<Button> _playButton;
    EnumPlayButtonAction _playButtonAction = EnumPlayButtonAction::ON_CLICK;
    Ref<Button> _shopButton;
    Ref<Button> _settingsButton;
    Ref<Label> _levelNumberParameter;
    Ref<BuffSection> _buffSection;
    // The battle's HUD, but for the coins that the buffs cost, waits behind the start screen.
    HiddenWindows _hidedWindows;
};
