/*
 * Registers the battle's scene component types with the template registry, from the hangar, units
 * and projectiles to the level, cameras and loot. Each call names one concrete type as a template
 * argument, so the list is fixed at compile time and every type needs its header here. Bosses and
 * their enemies come in through a nested call to RegisterBossComponents, so a caller needs only
 * this one function. Nothing is returned or kept here: the whole effect lies in the registry.
 */
#include "battle/BattleComponents.h"

#include "battle/bosses/BossComponents.h"
#include "battle/bosses/ScorpionusFarmPoint.h"
#include "battle/camera/CameraController.h"
#include "battle/camera/CameraFeedbacks.h"
#include "battle/camera/rig/CameraBrain.h"
#include "battle/camera/rig/CameraCorrectors.h"
#include "battle/camera/rig/VirtualCamera.h"
#include "battle/hangar/HangarView.h"
#include "battle/level/EnvironmentChanger.h"
#include "battle/level/Level.h"
#include "battle/level/LevelEnvironment.h"
#include "battle/loot/LootCoin.h"
#include "battle/loot/LootConsumable.h"
#include "battle/loot/LootSpawner.h"
#include "battle/merge/MergingArea.h"
#include "battle/projectiles/Rocket.h"
#include "battle/projectiles/SimpleBullet.h"
#include "battle/props/CarControl.h"
#include "battle/props/Deamon.h"
#include "battle/props/PathFollower.h"
#include "battle/target/MainFarmPoint.h"
#include "battle/units/formation/DiedUnit.h"
#include "battle/units/helicopter/Helicopter.h"
#include "battle/units/helicopter/HelicopterAttack.h"
#include "battle/units/helicopter/HelicopterMovement.h"
#include "battle/units/robots/RobotClicker.h"
#include "battle/units/robots/RobotClickerGroup.h"
#include "battle/units/robots/RobotGuns.h"
#include "battle/units/satellite/SatelliteClicker.h"
#include "battle/units/satellite/SatelliteLaser.h"
#include "battle/units/soldiers/SimpleCharacterModelController.h"
#include "battle/units/soldiers/SimpleClicker.h"
#include "battle/units/soldiers/SimpleClickerGroup.h"
#include "battle/units/tanks/TankClicker.h"
#include "battle/units/tanks/TankClickerGroup.h"
#include "battle/units/tap/Lightning.h"
#include "battle/units/tap/TapFarmer.h"
#include "engine/resources/Templates.h"

// A new battle component needs its own line in this list or, if it belongs to a boss or an enemy,
// in the list of RegisterBossComponents.
void RegisterBattleComponents() {
    Templates::Register<CarControl>();
    Templates::Register<HangarTankView>();
    Templates::Register<HangarContent>();
    Templates::Register<HangarView>();
    Templates::Register<MergeClickerView>();
    Templates::Register<MergeClicker>();
    Templates::Register<MergingArea>();
    // A different type from Laser, which is registered with the robots' guns further down, so
    // neither line stands in for the other.
    Templates::Register<SatelliteLaser>();
    Templates::Register<SatelliteClicker>();
    // The helicopter's movement, its two guns and its attack are component types of their own, so
    // each is named beside Helicopter itself.
    Templates::Register<HelicopterMovement>();
    Templates::Register<HelicopterRocketGun>();
    Templates::Register<HelicopterMachineGun>();
    Templates::Register<HelicopterAttack>();
    Templates::Register<Helicopter>();
    Templates::Register<SimpleBullet>();
    Templates::Register<PathFollower>();
    Templates::Register<Deamon>();
    // The spelling is the class's own identifier, and the template argument has to match it letter
    // for letter.
    Templates::Register<DeamonGroupcController>();
    Templates::Register<Level>();
    Templates::Register<EnvironmentChanger>();
    Templates::Register<EnvironmentContent>();
    Templates::Register<MainFarmPoint>();
    // MainFarmPoint, the owner that a boss view points back to, is registered just above, while
    // the bosses themselves are listed in this call. Keeping a type in one of the two lists avoids
    // registering it twice.
    RegisterBossComponents();
    Templates::Register<TapFarmer>();
    // These types are declared inside the scope of Lightning, hence the qualified names.
    Templates::Register<Lightning::LightningShoot>();
    Templates::Register<Lightning::LightningPointsAnim>();
    Templates::Register<Lightning::LightningView>();
    Templates::Register<Lightning::ScaleToPoints>();
    Templates::Register<CameraController>();
    Templates::Register<CameraFeedbacks>();
    Templates::Register<CameraBrain>();
    Templates::Register<VirtualCamera>();
    Templates::Register<CamerasResolutionCorrector>();
    Templates::Register<CameraDistanceCorrector>();
    Templates::Register<CameraFovCorrector>();
    Templates::Register<Rocket>();
    Templates::Register<DiedUnit>();
    Templates::Register<DiedTank>();
    Templates::Register<SimpleClickerGroup>();
    Templates::Register<SimpleClicker>();
    Templates::Register<SimpleCharacterModelController>();
    Templates::Register<CharacterModelChanger>();
    Templates::Register<AnimMapAnimator>();
    Templates::Register<TankClickerGroup>();
    Templates::Register<TankClicker>();
    Templates::Register<TankModelController>();
    Templates::Register<RobotClickerGroup>();
    Templates::Register<RobotClicker>();
    Templates::Register<RobotModelController>();
    Templates::Register<RobotRocketGun>();
    Templates::Register<RobotLaserGun>();
    Templates::Register<Laser>();
    Templates::Register<LootCoin>();
    Templates::Register<LootConsumable>();
    Templates::Register<LootSpawner>();
}
