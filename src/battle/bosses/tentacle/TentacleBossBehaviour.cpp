/*
 * Runs the monster's eye, laser and tentacles by a few flags. The tentacles stay hidden until
 * AwakeBoss shows and starts them; Update then fires the laser whenever its time has come. Firing
 * and dying both block blinking and new shots, through CanBlink.
 */
#include "battle/bosses/tentacle/TentacleBossBehaviour.h"

#include "engine/math/Random.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/effects/ParticleSystem.h"

void TentacleAnimationController::Init() {
    _animator = GetComponent<Animator>();
}

void TentacleAnimationController::Start() {
    GetComponent<Animator>()->SetFloat("Speed", _speed);
}

void TentacleAnimationController::StartTentacle() {
    Trigger("Start");
}

void TentacleAnimationController::Attack() {
    Trigger("Attack");
}

void TentacleAnimationController::Die() {
    Trigger("Die");
}

void TentacleAnimationController::Trigger(std::string_view name) {
    // Before Init has stored the animator, a trigger is dropped without effect.
    if (_animator) _animator->SetTrigger(name);
}

void TentacleBossBehaviour::Describe(Fields& fields) {
    fields("laserFiringMinInterval", _laserFiringMinInterval)("laserFiringMaxInterval", _laserFiringMaxInterval);
    fields("eyeAnimator", _eyeAnimator)("podExplosionVFX", _podExplosionVFX)("pod", _pod);
}

void TentacleBossBehaviour::Awake() {
    // The tentacles are collected before they are hidden, and later steps use this list instead of
    // searching again.
    for (auto* tentacle : GetComponentsInChildren<TentacleAnimationController>()) {
        _tentacles.emplace_back(tentacle);
        tentacle->Object()->SetActive(false);
    }
}

void TentacleBossBehaviour::AwakeBoss() {
    // Without this the next firing time would still be 0, and the laser would fire on waking.
    UpdateLaserFireTime();
    for (const auto& tentacle : _tentacles) {
        // The object is shown before its trigger is set, so that the animator is active to receive
        // it.
        tentacle->Object()->SetActive(true);
        tentacle->Init();
        tentacle->StartTentacle();
    }
    _isBossAwaken = true;
}

void TentacleBossBehaviour::UpdateLaserFireTime() {
    _nextLaserFiringTime = Time::Now() + Random::Range(_laserFiringMinInterval, _laserFiringMaxInterval);
}

void TentacleBossBehaviour::Update() {
    if (_isBossAwaken && ShouldFireLaser()) StartRoutine(FireLaser());
    _eyeAnimator->SetBool("Blink", CanBlink());
}

Routine TentacleBossBehaviour::FireLaser() {
    // While this is set, ShouldFireLaser is false, so Update cannot start a second shot.
    _isFiringLaser = true;
    _eyeAnimator->SetTrigger("LaserAttack");
    co_await Seconds(3);
    _isFiringLaser = false;
    // The interval counts from the end of a shot: with the defaults, shots begin about 7 to 14
    // seconds apart.
    UpdateLaserFireTime();
}

void TentacleBossBehaviour::Die() {
    _isDying = true;
    _eyeAnimator->SetTrigger("Die");
    for (const auto& tentacle : _tentacles) tentacle->Die();
    StartRoutine(Burst());
}

Routine TentacleBossBehaviour::Burst() {
    // TentacleFarmPoint returns the same constant as its death delay, which keeps the two in step.
    co_await Seconds(DEATH_SECONDS);
    _pod->SetActive(false);
    _podExplosionVFX->Play();
    for (const auto& tentacle : _tentacles) tentacle->Object()->SetActive(false);
}
