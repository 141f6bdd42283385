#include "ui/city/ChangeLocationWindow.h"

#include "battle/camera/CameraManager.h"
#include "battle/level/Level.h"
#include "battle/target/MainFarmPoint.h"
#include "core/G.h"
#include "core/Player.h"

void ChangeLocationWindow::SetLocation(EnumCurrentLocation location, bool) {
    _currentLocation = location;
    CameraManager::SetScreenY(0.5f);
    if (location == EnumCurrentLocation::HOUSES) {
        CameraManager::Activate(CameraTypeEnum::HOUSES);
        CameraManager::SetTarget(G::GetLevel()->BankLocationCameraTarget(), Ease::InOutCubic, 0.6f);
    } else {
        CameraManager::Activate(G::GetPlayer().GetMaxGrade());
        CameraManager::SetTarget(G::GetLevel()->MainFarm()->CameraTarget(), Ease::InOutCubic, 0.5f);
    }
}
