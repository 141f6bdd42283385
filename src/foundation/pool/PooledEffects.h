// Small components that play effects and clean up after them.
#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;

// Takes an effect from its pool and plays it there. It goes back by itself when it has burnt out.
SceneObject* PlayPooledEffect(SceneObject* effect, Vec3 position, Quat rotation = NO_ROTATION);

// Gives a pooled effect back once its last particle is gone.
class ReleasingParticle : public Component {
    void Awake() override;
};

// Plays a pooled effect at a given place, when called or on the animation event "Instantiate".
class Instantiation : public Component {
public:
    void Instantiate();

private:
    void Describe(Fields& fields) override { fields("effect", _gameObject)("place", _transform); }
    void OnMessage(std::string_view message) override;

    Template<> _gameObject;
    Ref<SceneObject> _transform;
};

// Leaves debris behind when its object is switched off.
class ParticleDestroyInstance : public Component {
    void Describe(Fields& fields) override;
    void OnDisable() override;

    Template<ParticleSystem> _debris;
    Ref<ParticleSystem> _destroyVFX;
};
