/*
 * Connects the buttons of three windows: the HUD buttons open the settings or the stats, the
 * settings open the legal window, and that one opens web pages. The sound and vibration boxes take
 * their starting state from GameSettings and toggle it on each change.
 */
#include "ui/settings/SettingsWindows.h"

#include "core/G.h"
#include "core/settings/GameSettings.h"
#include "core/settings/Settings.h"
#include "engine/canvas/controls/Button.h"
#include "engine/platform/Application.h"
#include "ui/framework/UI.h"
#include "ui/settings/StatsWindow.h"
#include "ui/widgets/settings/CheckBox.h"

void SettingsButtonWindow::Describe(Fields& fields) {
    fields("settingsButton", _settingsButton)("statsButton", _statsButton);
}

void SettingsButtonWindow::OnInit() {
    _settingsButton->OnClick.Connect(this, [] { UI::ShowWindow<SettingsWindow>(); });
    _statsButton->OnClick.Connect(this, [] {
        // StatsWindow adds its rows on each showing, so showing it while visible would list them
        // twice.
        if (!UI::IsVisible<StatsWindow>()) UI::ShowWindow<StatsWindow>(&G::GetPlayer());
    });
}

void SettingsWindow::Describe(Fields& fields) {
    fields("closeButton", _closeButton)("gdprButton", _gdprButton);
    fields("soundBox", _soundBox)("vibrationBox", _vibrationBox);
}

void SettingsWindow::OnInit() {
    _closeButton->OnClick.Connect(this, &SettingsWindow::Close);
    // Set before the handler is connected. The handler toggles the setting instead of storing the
    // box's state, so the two must start equal or they would stay opposite.
    _soundBox->SetState(GameSettings::SoundIsActive());
    _soundBox->OnChangeState.Connect(this, [](bool) { GameSettings::SoundToggle(); });
    _vibrationBox->SetState(GameSettings::VibrationIsActive());
    _vibrationBox->OnChangeState.Connect(this, [](bool) { GameSettings::VibrationToggle(); });
    // A layout may leave this button out.
    if (_gdprButton) _gdprButton->OnClick.Connect(this, [] { UI::ShowWindow<GDPRWindow>(); });
}

void GDPRWindow::Describe(Fields& fields) {
    fields("closeButton", _closeButton)("privacyButton", _privacyButton)("termsButton", _termsButton);
}

void GDPRWindow::OnInit() {
    _closeButton->OnClick.Connect(this, &GDPRWindow::Close);
    _privacyButton->OnClick.Connect(this, [] { Application::OpenUrl(Settings::PRIVACY_URL()); });
    _termsButton->OnClick.Connect(this, [] { Application::OpenUrl(Settings::TERMS_OF_SERVICE_URL()); });
}
