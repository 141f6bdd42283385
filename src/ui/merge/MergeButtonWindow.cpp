/*
 * Takes the player to the merge board and back. TryOpenMerging needs a soldier group, creates the
 * area if there is none, hides the other windows, moves the camera and brings up the way out a
 * second later. CloseMerging undoes this and sets the current location again. _isOnMerging marks
 * the time between the two and keeps either from running twice.
 */
#include "ui/merge/MergeButtonWindow.h"

#include "battle/camera/CameraManager.h"
#include "battle/level/Level.h"
#include "battle/merge/MergingArea.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/save/Save.h"
#include "core/state/CityData.h"
#include "engine/canvas/controls/Button.h"
#include "foundation/pool/Assets.h"
#include "services/analytics/ProductStatistics.h"
#include "ui/city/ChangeLocationWindow.h"
#include "ui/framework/UI.h"

void MergeButtonWindow::Describe(Fields& fields) {
    fields("closeButton", _closeMergingButton)("view", _view)("area", _areaPrefab);
}

void MergeButtonWindow::OnInit() {
    _closeMergingButton->OnClick.Connect(this, &MergeButtonWindow::CloseMerging);
}

void MergeButtonWindow::OnShowed() {
    // Hidden by another screen before its way out came up, the board would keep the player.
    if (_isOnMerging) StartRoutine(ShowCloseButton());
}

bool MergeButtonWindow::TryGetMerge() {
    // A rebuilt level has a new group.
    if (_merge && _merge->Owner()) return true;
    // The static cast relies on the SIMPLE kind being held as a SimpleClickerGroup; a missing
    // group stays null and leaves _merge as it was.
    auto* soldiers = static_cast<SimpleClickerGroup*>(G::GetPlayer().TryGetClicker(EnumClickerType::SIMPLE));
    if (soldiers) _merge.emplace(soldiers);
    return soldiers != nullptr;
}

bool MergeButtonWindow::TryOpenMerging() {
    if (!TryGetMerge()) return false;
    // Already open counts as success, but only while the area exists; if it is gone, the whole
    // opening runs again.
    if (_isOnMerging && _area) return true;
    // The exchange clears the flag as it reads it, so only the first entry is reported.
    if (std::exchange(Save::LocationData().Data().isFirstMergingLocationEnter, false))
        ProductStatistics::DesignEvent("merging_location_first_enter");
    if (!_area) _area = Assets::Create(_areaPrefab, G::GetLevel()->MergingAreaParent());
    _hidedWindows.HideAll({this});
    _area->Init(*_merge);
    CameraManager::SetScreenY(0.5f);
    CameraManager::Activate(CameraTypeEnum::MERGING);
    CameraManager::SetTarget(_area->CameraTarget(), Ease::InOutCubic, 0.5f);
    StartRoutine(ShowCloseButton());
    // Setting this after the routine has started is early enough, because ShowCloseButton waits a
    // second before reading it.
    _isOnMerging = true;
    return true;
}

Routine MergeButtonWindow::ShowCloseButton() {
    co_await Seconds(1);
    // The flag is read after the wait, so a board closed within that second does not get its
    // button back.
    _view->SetActive(_isOnMerging);
}

void MergeButtonWindow::CloseMerging() {
    // A second close finds the flag already cleared and does nothing.
    if (!std::exchange(_isOnMerging, false)) return;
    _area->Close();
    _view->SetActive(false);
    _hidedWindows.Restore();
    auto* locations = UI::GetOrCreateWindow<ChangeLocationWindow>();
    locations->SetLocation(locations->CurrentLocation(), false);
    Hide();
}
