/*
 * Fires the helicopter's two guns and gathers their hits into one event. `HelicopterAttack::Tick`
 * drives both: the rocket gun starts a salvo whenever it is charged, and the machine gun counts
 * its own delay. `Init` must come first, as the other calls go straight to the guns it finds.
 */
#include "battle/units/helicopter/HelicopterAttack.h"

#include "battle/projectiles/Rocket.h"
#include "battle/projectiles/SimpleBullet.h"
#include "battle/target/MainFarmPoint.h"
#include "core/G.h"
#include "core/Session.h"
#include "engine/math/Saturate.h"
#include "foundation/pool/Assets.h"
#include "foundation/records/conf/ConfUnitLevels.h"
#include "services/sound/Sound.h"
#include "services/sound/Vibration.h"

void HelicopterMachineGun::Describe(Fields& fields) {
    fields("bullet", _bullet)("muzzle", _muzzle);
}

void HelicopterMachineGun::SetTarget(MainFarmPoint* target) {
    _target = target;
}

// A call either advances the timer or fires, never both. The bullet gets the generator itself, not
// a finished hit.
void HelicopterMachineGun::Tick(float delta) {
    if (!_timer.IsCompleted()) return _timer.Tick(delta);
    Sound::PlayRandomBySuffix("chaingun", 6);
    SimpleBullet* bullet = Assets::Reuse(_bullet, _muzzle->Position());
    bullet->GeneratorFarmInfo = GeneratorFarmInfo;
    bullet->OnHitCallback = OnBulletApplyHit;
    bullet->Init(_target->Object()->Position());
    _timer.Reset();
}

void HelicopterRocketGun::Describe(Fields& fields) {
    fields("rocket", _rocket)("muzzle", _muzzle)("delayBetweenRockets", _delayBetweenRocket);
}

void HelicopterRocketGun::Update() {
    if (_timer && !_timer->IsCompleted()) _timer->Tick(Time::Delta());
}

void HelicopterRocketGun::TryShoot(MainFarmPoint* target) {
    if (_timer->IsCompleted() && !_shooting.IsRunning()) ShootWithoutDelay(target);
}

// Aims at the near side of the target, not its centre: from a muzzle 10 units away and a radius of
// 2, the point lies 8 units off.
void HelicopterRocketGun::ShootWithoutDelay(MainFarmPoint* target) {
    const Vec3 centre = target->Object()->Position();
    _shooting = StartRoutine(Salvo(centre - Normalized(centre - _muzzle->Position()) * target->Radius()));
}

// The count is drawn once for the salvo, but each rocket gets its own hit record at launch, so a
// buff gained midway counts for the rest.
Routine HelicopterRocketGun::Salvo(Vec3 aim) {
    for (int left = GetterRocketCount(); left > 0; --left) {
        Sound::Play("missile");
        Vibration::VibrateLight();
        Rocket* rocket = Assets::Reuse(_rocket, _muzzle->Position());
        rocket->SetHitCallback(HitCallback);
        rocket->Init(aim, GeneratorSimpleFarmInfo());
        co_await Seconds(_delayBetweenRocket);
    }
    // Recharging starts only after the last rocket and its pause.
    _timer->Reset();
}

void HelicopterAttack::Init() {
    _powerGun = GetComponent<HelicopterRocketGun>();
    _simpleGun = GetComponent<HelicopterMachineGun>();
    _powerGun->HitCallback = _simpleGun->OnBulletApplyHit = [self = Ref<HelicopterAttack>(this)](const auto& hit) {
        if (self) self->OnApplyHit(hit);
    };
}

void HelicopterAttack::SetTarget(MainFarmPoint* target) {
    _target = target;
    _simpleGun->SetTarget(target);
    _simpleGun->GeneratorFarmInfo = GeneratorSimpleFarmInfo;
}

// Despite its name, the rocket gun's generator receives the power attack's records.
void HelicopterAttack::SetConf(const ConfHelicopterLevel& conf) {
    _powerGun->SetRocketsCount(Saturate<int>(conf.powerGunRocketCount));
    _powerGun->GeneratorSimpleFarmInfo = GeneratorPowerFarmInfo;
}

// The rockets fire under any shoot type, the machine gun only under type 0.
void HelicopterAttack::Tick(float delta) {
    _powerGun->TryShoot(_target);
    if (G::GetSession()->ShootType() == 0) _simpleGun->Tick(delta);
}
