// The helicopter's two guns, and the component that works them.
#pragma once

#include "battle/target/FarmInfo.h"
#include "battle/units/Recharge.h"
#include "engine/scene/Component.h"

class Rocket;
class SimpleBullet;
struct ConfHelicopterLevel;

class HelicopterMachineGun : public Component {
public:
    // Shares one handler with the rocket gun's `HitCallback`, both set in
    // `HelicopterAttack::Init`.
    std::function<void(const SendFarmInfo&)> OnBulletApplyHit;
    std::function<SendFarmInfo()> GeneratorFarmInfo;

    void SetTarget(MainFarmPoint* target);
    void SetDelayAroundAttacks(float delay) { _timer.Reset(delay); }
    void Tick(float delta);

private:
    void Describe(Fields& fields) override;

    Template<SimpleBullet> _bullet;
    Ref<SceneObject> _muzzle;
    Ref<MainFarmPoint> _target;
    Timer _timer;
};

class HelicopterRocketGun : public Component {
public:
    // Asked at the start of each salvo, so the number fired can differ from `_baseRocketCount`.
    std::function<int()> GetterRocketCount;
    std::function<void(const SendFarmInfo&)> HitCallback;
    std::function<SendFarmInfo()> GeneratorSimpleFarmInfo;

    // Needs the timer, so `SetDelayAroundAttacks` must have been called before.
    void TryShoot(MainFarmPoint* target);
    // Skips both the charge and the check for a running salvo.
    void ShootWithoutDelay(MainFarmPoint* target);
    void SetDelayAroundAttacks(float delay) { _timer = Recharge(_timer, delay); }
    void SetRocketsCount(int count) { _baseRocketCount = count; }
    float TimerProgress() const { return _timer ? _timer->Progress() : 0; }
    // An estimate from the level's count: 4 rockets at 0.3 seconds take 1.2. The pause after the
    // last one is included, as in `Salvo`.
    float ShootingTime() const { return _delayBetweenRocket * static_cast<float>(_baseRocketCount); }

private:
    void Describe(Fields& fields) override;
    void Update() override;
    Routine Salvo(Vec3 aim);

    Template<Rocket> _rocket;
    Ref<SceneObject> _muzzle;
    float _delayBetweenRocket = 0.3f;
    int _baseRocketCount = 0;
    // Empty until the first delay is set; `Update` and `TimerProgress` allow for that.
    std::optional<Timer> _timer;
    // Stops `TryShoot` from starting a second salvo, as the timer stays completed until the first
    // one ends.
    RoutineHandle _shooting;
};

class HelicopterAttack : public Component {
public:
    Event<const SendFarmInfo&> OnApplyHit;
    // Copied into the machine gun by `SetTarget`, so a later change has no effect until that runs
    // again.
    std::function<SendFarmInfo()> GeneratorSimpleFarmInfo;
    // Copied into the rocket gun by `SetConf`, under the same rule.
    std::function<SendFarmInfo()> GeneratorPowerFarmInfo;

    void Init();
    void SetTarget(MainFarmPoint* target);
    void SetConf(const ConfHelicopterLevel& conf);
    void Tick(float delta);
    void SetSimpleGunShootRate(float delay) { _simpleGun->SetDelayAroundAttacks(delay); }
    void SetPowerGunShootRate(float delay) { _powerGun->SetDelayAroundAttacks(delay); }
    Ref<HelicopterRocketGun> PowerGun() const { return _powerGun; }

private:
    Ref<MainFarmPoint> _target;
    Ref<HelicopterRocketGun> _powerGun;
    Ref<HelicopterMachineGun> _simpleGun;
};
