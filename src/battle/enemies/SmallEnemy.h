// A runner: it goes straight, and vanishes with an effect when it arrives, leaves the screen or is killed.
#pragma once

#include "battle/enemies/IEnemy.h"
#include "engine/scene/Component.h"

class MeshRenderer;
class ParticleSystem;

class SmallEnemy : public Component, public IEnemy {
public:
    // With the number of enemies lost. A death drops all listeners.
    Event<int, SceneObject*> OnDeath;

    void Init(Vec3 destination, float speed, ParticleSystem* vfx);
    void Kill() override;

private:
    void Awake() override;
    void Update() override;

    Ref<ParticleSystem> _vfx;
    Vec3 _destinationPoint{0};
    float _moveSpeed = 0;
    Ref<MeshRenderer> _renderer;
};
