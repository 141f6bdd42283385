/*
 * Carries out what every hangar shares. Open moves the camera and lays out the models of the
 * player's tank group, then a delayed routine shows the damage window and calls the subclass's
 * OnOpen; Close takes it all back. SetView has to come first, because the rest works through
 * _view. Subclasses change tanks through the protected helpers, which leave saving to a separate
 * call.
 */
#include "battle/hangar/HangarBase.h"

#include "battle/camera/CameraManager.h"
#include "battle/merge/MergeClickers.h"
#include "battle/units/tanks/TankClickerGroup.h"
#include "core/G.h"
#include "core/Player.h"
#include "ui/city/ChangeLocationWindow.h"
#include "ui/framework/UI.h"
#include "ui/merge/TotalDamageWindows.h"

namespace {
constexpr float CAMERA_MOVING_TIME = 0.3f;
constexpr float SLOT_REACH = 2;
}  // namespace

void HangarBase::SetView(HangarView* view) {
    _view = view;
    view->InitPoints();
    view->OnPointAddedTank.Connect(this, &HangarBase::OnPointAddedTank);
}

void HangarBase::Open() {
    // The old flag value is tested, so a second Open cannot overwrite the remembered screen
    // position with the hangar's own.
    if (std::exchange(_isOpen, true)) return;
    _lastScreenY = CameraManager::ScreenY();
    CameraManager::SetScreenY(0.5f);
    CameraManager::Activate(CameraTypeEnum::HANGAR);
    CameraManager::SetTarget(_view->CameraTarget(), Ease::InOutCubic, 0.5f);
    TakeGroup();
    // Without a tank group the hangar opens empty and its total damage is 0.
    if (_tankGroup) _view->SetTanks(_tankGroup->Clickers());
    _opening = _view->StartRoutine(ShowWindows(this));
}

Routine HangarBase::ShowWindows(Ref<HangarBase> hangar) {
    co_await Seconds(CAMERA_MOVING_TIME);
    hangar->_mergeTotalDamage = UI::ShowWindow<TankMergeTotalDamageWindow>();
    hangar->_mergeTotalDamage->SetTotalDamage(hangar->DamagePerSecond());
    hangar->_mergeTotalDamage->OnClickUpgrade.Connect(hangar.Get(), &HangarBase::OnClickUpgrade);
    hangar->OnOpen();
}

void HangarBase::Close() {
    if (!std::exchange(_isOpen, false)) return;
    // Closing within the 0.3 second wait must stop the routine, or it would show its window after
    // the hangar had closed.
    _opening.Stop();
    UI::CloseWindow<TankMergeTotalDamageWindow>();
    OnClose();
    CameraManager::SetScreenY(_lastScreenY);
    UI::GetOrCreateWindow<ChangeLocationWindow>()->SetLocation(ChangeLocationWindow::EnumCurrentLocation::HOUSES,
                                                               false);
    _view->Clear();
}

void HangarBase::TakeGroup() {
    _tankGroup = static_cast<TankClickerGroup*>(G::GetPlayer().TryGetClicker(EnumClickerType::PANZER));
}

float HangarBase::DamagePerSecond() const {
    return _tankGroup ? _tankGroup->DamagePerSecond() : 0;
}

void HangarBase::OnClickUpgrade(bool byReward) {
    MergeClickers::BuyLevel(EnumClickerType::PANZER, byReward);
    TakeGroup();
    if (!_tankGroup) return;
    // Slots of tanks that have left the group are emptied first, so that new tanks can take them.
    _view->ClearPointsFromExtraTanks(_tankGroup->Clickers());
    _view->CreateMissingTanks(_tankGroup->Clickers());
    OnGroupChangeStats();
}

void HangarBase::IncTier(HangarContent* content) {
    content->Tank()->IncTier();
    content->UpdateViewTier();
}

void HangarBase::Remove(HangarContent* content) {
    HangarView::ClearPoint(*_view->GetPointFor(content));
    _tankGroup->Remove(content->Tank());
}

void HangarBase::SaveTanksState() const {
    if (_tankGroup) _tankGroup->SaveState();
}

void HangarBase::OnGroupChangeStats() const {
    _mergeTotalDamage->ChangeTotalDamage(DamagePerSecond());
}

void HangarBase::ChangeTargetPositionForModel(HangarContent* content) {
    std::vector<HangarPoint>& points = _view->AllPoints();
    HangarPoint& own = *_view->GetPointFor(content);
    // The tank's own slot still counts as taken here, so the search can yield another slot but not
    // this one. Reaching rend() means that none was near enough.
    const auto free = NearestTo(*content, SLOT_REACH, points.rbegin(), points.rend(), std::mem_fn(&HangarPoint::IsFree),
                                std::mem_fn(&HangarPoint::Position));
    if (free == points.rend()) return own.ForceMoveViewOnPosition();
    own.Clear();
    free->SetView(content);
}
