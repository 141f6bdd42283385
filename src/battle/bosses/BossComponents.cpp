/*
 * Registers the component types of the bosses and of the enemies around them, including their
 * guns, bullets and spawners, with the template registry. RegisterBattleComponents calls it as
 * part of its own list, so a separate call is not needed after that one. Each type is named on its
 * own line, helper components such as animator event receivers included.
 */
#include "battle/bosses/BossComponents.h"

#include "battle/bosses/CatepillarFarmPoint.h"
#include "battle/bosses/DropPod.h"
#include "battle/bosses/FarmPointPartsDestroyer.h"
#include "battle/bosses/ScorpionusFarmPoint.h"
#include "battle/bosses/TurelView.h"
#include "battle/bosses/machine/MachineBossGuns.h"
#include "battle/bosses/machine/MachineFarmPoint.h"
#include "battle/bosses/tentacle/LaserPointerComponent.h"
#include "battle/bosses/tentacle/TentacleBossBehaviour.h"
#include "battle/bosses/tentacle/TentacleFarmPoint.h"
#include "battle/enemies/EnemyDeathZone.h"
#include "battle/enemies/EnemySoldier.h"
#include "battle/enemies/EnemySpawner.h"
#include "battle/enemies/Ragdoll.h"
#include "battle/enemies/SmallEnemy.h"
#include "battle/enemies/SmallEnemySpawner.h"
#include "battle/projectiles/BossBullets.h"
#include "engine/resources/Templates.h"

// BaseFarmPointView is absent because its pure virtual methods make it abstract, so no object of
// that exact type can be created. A new boss needs a line for its concrete class and one for each
// helper component it brings.
void RegisterBossComponents() {
    Templates::Register<ScorpionusFarmPoint>();
    Templates::Register<DropPod>();
    Templates::Register<DropPodAnimatorEvent>();
    Templates::Register<TurelView>();
    Templates::Register<Turel>();
    Templates::Register<CatepillarFarmPoint>();
    Templates::Register<AnimatorShootEventsListener>();
    Templates::Register<MachineFarmPoint>();
    Templates::Register<MachineBossView>();
    Templates::Register<MachineBossAnimatorEventCatcher>();
    Templates::Register<MachineBossGun>();
    Templates::Register<MachineBossLazerGun>();
    Templates::Register<TentacleFarmPoint>();
    Templates::Register<TentacleBossBehaviour>();
    Templates::Register<TentacleAnimationController>();
    Templates::Register<TestAwakeTentacleBoss>();
    Templates::Register<LaserPointerComponent>();
    Templates::Register<FarmPointPartsDestroyer>();
    Templates::Register<BulletScript>();
    Templates::Register<DummyBullet>();
    Templates::Register<EnemySpawner>();
    Templates::Register<EnemySoldier>();
    Templates::Register<EnemyModel>();
    Templates::Register<SmallEnemySpawner>();
    Templates::Register<SmallEnemy>();
    Templates::Register<EnemyDeathZone>();
    Templates::Register<Ragdoll>();
}
