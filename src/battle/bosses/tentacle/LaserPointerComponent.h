// A beam along its object's forward direction, with an effect where it meets the ground.
#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;

class LaserPointerComponent : public Component {
public:
    static constexpr float MAX_DISTANCE = 1000;

private:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void LateUpdate() override { Trace(); }
    void Trace();

    // The ground is the plane through this object, square to its up direction.
    Ref<SceneObject> _groundOrigin;
    Ref<ParticleSystem> _laserEnd;
};
