// What the bosses fire. None of it does any damage.
#pragma once

#include "core/time/Timer.h"
#include "engine/physics/Collider.h"

class ParticleSystem;

// A pooled bullet that flies straight on, and bursts on a collider tagged "BulletTarget".
class BulletScript : public Component, public TriggerListener {
    void Describe(Fields& fields) override;
    void OnEnable() override { _timer.Reset(_lifeOfTime); }
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    float _bulletSpeed = 15;
    float _lifeOfTime = 2;
    Template<> _explosion;
    Timer _timer;
};

// A bullet that only flashes, flies and bursts when told to.
class DummyBullet : public Component {
public:
    enum class EnumState { NONE, MOVE };

    void Activate() { SetState(EnumState::MOVE); }
    void SetState(EnumState state);

private:
    void Describe(Fields& fields) override;
    void Update() override;

    float _speed = 15;
    Ref<ParticleSystem> _flash;
    Ref<ParticleSystem> _explosion;
    EnumState _state = EnumState::NONE;
};
