/*
 * Holds the velocities that game code changes between steps; PhysicsWorld reads them before a step
 * and, for awake bodies, writes the solver's results back.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"

void Rigidbody::SetKinematic(bool isKinematic) {
    _isKinematic = isKinematic;
    if (isKinematic) _velocity = _angularVelocity = Vec3(0);
    PhysicsWorld::Get().SetSimulated(*this, IsActiveAndEnabled() && !isKinematic);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    // With a mass of 2, an impulse of 6 adds 3; a velocity change of 6 adds 6.
    if (!_isKinematic) _velocity += mode == ForceMode::Impulse ? force / _mass : force;
}

void Rigidbody::AddTorque(Vec3 change) {
    // Moving from zero caps the length but keeps the axis: at a limit of 7, a spin of 10 becomes
    // 7.
    if (!_isKinematic) _angularVelocity = MoveTowards(Vec3(0), _angularVelocity + change, _maxAngularVelocity);
}

void Rigidbody::Describe(Fields& fields) {
    fields("mass", _mass)("maxAngularVelocity", _maxAngularVelocity)("useGravity", _useGravity)("isKinematic",
                                                                                                _isKinematic);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().SetSimulated(*this, !_isKinematic);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Get().SetSimulated(*this, false);
}
