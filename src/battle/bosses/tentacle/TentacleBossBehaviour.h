// The tentacle monster itself: it wakes, blinks, sweeps the ground with its eye's laser now and then, and dies.
#pragma once

#include "engine/scene/Component.h"

class Animator;
class ParticleSystem;

class TentacleAnimationController : public Component {
public:
    void Init();
    void StartTentacle();
    void Attack();
    void Die();

private:
    void Describe(Fields& fields) override { fields("speed", _speed); }
    void Start() override;
    void Trigger(std::string_view name);

    float _speed = 1;
    Ref<Animator> _animator;
};

class TentacleBossBehaviour : public Component {
public:
    static constexpr float DEATH_SECONDS = 1.2f;

    void AwakeBoss();
    void Die();
    bool CanBlink() const { return !_isFiringLaser && !_isDying; }
    bool ShouldFireLaser() const { return CanBlink() && Time::Now() >= _nextLaserFiringTime; }

private:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;
    void UpdateLaserFireTime();
    Routine FireLaser();
    Routine Burst();

    float _laserFiringMinInterval = 4;
    float _laserFiringMaxInterval = 10;
    Ref<Animator> _eyeAnimator;
    Ref<ParticleSystem> _podExplosionVFX;
    Ref<SceneObject> _pod;
    double _nextLaserFiringTime = 0;
    bool _isFiringLaser = false;
    bool _isDying = false;
    bool _isBossAwaken = false;
    std::vector<Ref<TentacleAnimationController>> _tentacles;
};

// Wakes the monster on its object at once, to look at it outside a battle.
class TestAwakeTentacleBoss : public Component {
    void Start() override { GetComponent<TentacleBossBehaviour>()->AwakeBoss(); }
};
