/*
 * The rocket gun turns each call into a projectile that carries the hit itself. The laser gun adds
 * calls up until it has enough for a beam, then deals the sum to the level's current target when
 * the beam's shoot time is over. Laser only draws a beam and an explosion, and deals no damage.
 */
#include "battle/units/robots/RobotGuns.h"

#include "battle/level/Level.h"
#include "battle/projectiles/Rocket.h"
#include "battle/target/MainFarmPoint.h"
#include "core/G.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/Beam.h"
#include "foundation/pool/Assets.h"
#include "foundation/pool/PooledEffects.h"
#include "foundation/scene/Tween.h"

void RobotRocketGun::Describe(Fields& fields) {
    fields("rocket", _rocket)("feedback", _feedback)("muzzles", _shootPoints);
}

void RobotRocketGun::Shoot(Vec3 target, const SendFarmInfo& info) {
    // The index goes up before it is used, so with several muzzles the first rocket leaves from
    // the second one. Without muzzles the gun's own position serves.
    const SceneObject* muzzle = _shootPoints.empty() ? Object() : _shootPoints[++_shootId % _shootPoints.size()].Get();
    Assets::Reuse(_rocket, muzzle->Position(), Object()->Rotation())->Init(target, info);
    _feedback->Play();
}

void RobotLaserGun::Describe(Fields& fields) {
    fields("shootTime", _shootTime)("laserShowTime", _laserShowTime)("rocketsEquivalent", _rocketsEquivalent);
    fields("hit", _hitVfx)("explosion", _explosion)("beam", _laser)("feedback", _feedback);
}

void RobotLaserGun::Shoot(Vec3 target, const SendFarmInfo& info) {
    _info = info;
    // Strength is added even while a beam is running, but such calls don't count towards the next
    // one. With the default of 3, calls of 10 each fire on the third, for 30.
    _damage += info.Strength;
    if (_shot.IsRunning() || ++_shootInvokeCount < _rocketsEquivalent) return;
    _shootInvokeCount = 0;
    const auto obstacle = Physics::Raycast({Object()->Position(), Normalized(target - Object()->Position())});
    // An obstacle only shortens the beam; the damage doesn't depend on what the ray met.
    _shot = StartRoutine(Fire(obstacle ? obstacle->point : target));
}

Routine RobotLaserGun::Fire(Vec3 end) {
    _spawnedLaser = Assets::Reuse(_laser);
    _spawnedLaser->SetEnds(Object()->Position(), end);
    // Not awaited, so the beam widens within the shoot time and doesn't prolong it.
    StartRoutine(ShowLaser(_laserShowTime));
    PlayPooledEffect(_hitVfx, end);
    _feedback->Play();
    co_await Seconds(_shootTime);

    PlayPooledEffect(_explosion, end);
    SendFarmInfo hit = _info;
    hit.Type = FarmType::CRIT;
    // Taken at the moment of the hit, so strength that came in during the shoot time is included,
    // and what comes later is kept for the next beam.
    hit.Strength = std::exchange(_damage, 0);
    G::GetLevel()->CurrentTarget()->TakeFarmInfo(hit);
    // Awaited, so that the beam goes back to the pool only after it has narrowed to nothing.
    co_await HideLaser(_laserShowTime);
    Assets::Release(_spawnedLaser.Get());
}

Routine RobotLaserGun::SweepWidth(float from, float to, float time) {
    // Measured from the template's width, as the reused beam still has the width that its last
    // sweep left.
    return Tween::RunTween(time, [=, this](float t) { _spawnedLaser->SetWidth(_laser->Width() * Lerp(from, to, t)); });
}

void Laser::Awake() {
    GetComponent<Beam>()->SetEnabled(false);
    Object()->SetPosition(Vec3(0));
}

Routine Laser::Show(Vec3 start, Vec3 finish) {
    const Ref<Beam> beam = GetComponent<Beam>();
    // Set before the beam is switched on, so it never shows at its former ends.
    beam->SetEnds(start, finish);
    beam->SetEnabled(true);
    co_await Seconds(_shootTime);
    beam->SetEnabled(false);
    PlayPooledEffect(_explosion, finish);
}
