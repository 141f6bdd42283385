/*
 * Offers two kinds of merging; either button hides this window, opens the matching screen and
 * waits for that screen to hide. Both paths end in MergeHidden, which runs the callback if one was
 * set. The covers over the buttons are refreshed at each showing from what the player has.
 */
#include "ui/city/CityMergeWindow.h"

#include "core/Player.h"
#include "engine/canvas/controls/Button.h"
#include "ui/framework/UI.h"
#include "ui/hangar/HangarButtonWindow.h"
#include "ui/merge/MergeButtonWindow.h"
#include "ui/widgets/anchored/AnchoredWidgets.h"

void CityMergeButton::Describe(Fields& fields) {
    fields("button", _button)("cover", _blockedButton);
}

void CityMergeWindow::Describe(Fields& fields) {
    fields("soldiers", _soldierMergeButton)("tanks", _tankMergeButton);
}

void CityMergeWindow::OnInit() {
    _soldierMergeButton->GetButton()->OnClick.Connect(this, &CityMergeWindow::ActivateSoldierMerge);
    _tankMergeButton->GetButton()->OnClick.Connect(this, &CityMergeWindow::ActivateTankMerge);
}

void CityMergeWindow::OnShowed() {
    _soldierMergeButton->ChangeBlockStatus(!Player::HasSoldiersMerging());
    _tankMergeButton->ChangeBlockStatus(!Player::HasTanksMerging());
}

void CityMergeWindow::SetAnchorTarget(SceneObject* target) {
    GetComponent<AnchorToTarget>()->SetTarget(target, true);
}

void CityMergeWindow::ActivateSoldierMerge() {
    Hide();
    auto* board = UI::ShowWindow<MergeButtonWindow>();
    board->TryOpenMerging();
    board->OnHide.Connect(this, &CityMergeWindow::MergeHidden);
}

void CityMergeWindow::ActivateTankMerge() {
    Hide();
    auto* hangar = UI::ShowWindow<HangarButtonWindow>();
    hangar->OpenHangar();
    hangar->OnHide.Connect(this, &CityMergeWindow::MergeHidden);
}

void CityMergeWindow::MergeHidden(Window* window) {
    // The subscription lasts for one visit. Left in place, it would run the callback again
    // whenever that screen hid later, even if it had been opened from elsewhere.
    window->OnHide.Disconnect(this);
    if (_callback) _callback();
}
