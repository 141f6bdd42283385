// Lets its object fall, slide and tumble, in the shape of the collider on the same object. It stays put while it is
// kinematic or that collider is off.
#pragma once

#include "engine/scene/Component.h"

enum class ForceMode { Impulse, VelocityChange };

class Rigidbody : public Component {
public:
    void SetKinematic(bool isKinematic);

    Vec3 Velocity() const { return _velocity; }

    // A kinematic body ignores both.
    void AddForce(Vec3 force, ForceMode mode);
    // An instant change of the angular velocity, which is kept within `maxAngularVelocity`.
    void AddTorque(Vec3 change);

    void Describe(Fields& fields) override;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    float _mass = 1;
    float _maxAngularVelocity = 7;
    bool _useGravity = true;
    bool _isKinematic = false;

    Vec3 _velocity{0};
    // In radians a second.
    Vec3 _angularVelocity{0};
};
