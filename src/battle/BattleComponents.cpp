#include "battle/BattleComponents.h"

#include "battle/bosses/ScorpionusFarmPoint.h"
#include "battle/camera/CameraController.h"
#include "battle/camera/CameraFeedbacks.h"
#include "battle/camera/rig/CameraBrain.h"
#include "battle/camera/rig/CameraCorrectors.h"
#include "battle/camera/rig/VirtualCamera.h"
#include "battle/level/EnvironmentChanger.h"
#include "battle/level/Level.h"
#include "battle/level/LevelEnvironment.h"
#include "battle/props/CarControl.h"
#include "battle/props/Deamon.h"
#include "battle/target/MainFarmPoint.h"
#include "battle/units/tap/TapFarmer.h"
#include "engine/resources/Templates.h"

void RegisterBattleComponents() {
    Templates::Register<CarControl>();
    Templates::Register<Deamon>();
    Templates::Register<DeamonGroupcController>();
    Templates::Register<Level>();
    Templates::Register<EnvironmentChanger>();
    Templates::Register<EnvironmentContent>();
    Templates::Register<MainFarmPoint>();
    Templates::Register<ScorpionusFarmPoint>();
    Templates::Register<TapFarmer>();
    Templates::Register<CameraController>();
    Templates::Register<CameraFeedbacks>();
    Templates::Register<CameraBrain>();
    Templates::Register<VirtualCamera>();
    Templates::Register<CamerasResolutionCorrector>();
    Templates::Register<CameraDistanceCorrector>();
    Templates::Register<CameraFovCorrector>();
}
