/*
 * Wires up the start screen once in OnInit and refreshes it each time it is shown. Play only hides
 * the window; OnHidden then brings back the windows that OnShowed put away, so the two must stay
 * paired.
 */
#include "ui/start/MainWindow.h"

#include "core/save/Save.h"
#include "core/settings/Settings.h"
#include "core/state/PlayerProgress.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/input/PointerTrigger.h"
#include "engine/math/Saturate.h"
#include "ui/framework/UI.h"
#include "ui/hud/CoinsCounterWindow.h"
#include "ui/settings/SettingsWindows.h"
#include "ui/shop/MarketUI.h"
#include "ui/start/BuffSection.h"

void MainWindow::Describe(Fields& fields) {
    fields("playButton", _playButton)("playButtonAction", _playButtonAction)("shopButton", _shopButton);
    fields("settingsButton", _settingsButton)("levelNumberParameter", _levelNumberParameter);
}

void MainWindow::OnInit() {
    switch (_playButtonAction) {
        case EnumPlayButtonAction::ON_DOWN:
            _playButton->Object()->GetOrAddComponent<PointerTrigger>()->OnDown.Connect(this, &MainWindow::Play);
            break;
        case EnumPlayButtonAction::ON_CLICK: _playButton->OnClick.Connect(this, &MainWindow::Play); break;
    }
    _shopButton->Object()->SetActive(Settings::SHOP_ENABLE());
    _shopButton->OnClick.Connect(this, [] { MarketUI::Open(); });
    _settingsButton->OnClick.Connect(this, [] { UI::ShowWindow<SettingsWindow>(); });
    // The section must exist among the children, active or not, since Init is called on it
    // straight away.
    _buffSection = GetComponentInChildren<BuffSection>(Inactive::Include);
    _buffSection->Init();
}

void MainWindow::OnShowed() {
    SyncLevelNumber();
    _hidedWindows.HideAll({this, UI::GetOrCreateWindow<CoinsCounterWindow>()});
}

void MainWindow::SyncLevelNumber() {
    // A saved level of 0 is shown as 1; the sum saturates, so the highest value does not wrap
    // round.
    _levelNumberParameter->SetParameter("INDEX", SaturatingAdd(Save::Progress().Level(), 1));
}
