/*
 * Traces a beam to the ground plane, once on enabling and then after each frame's updates, and
 * keeps the end effect at the point it reaches.
 */
#include "battle/bosses/tentacle/LaserPointerComponent.h"

#include "engine/render/effects/Beam.h"
#include "engine/render/effects/ParticleSystem.h"

void LaserPointerComponent::Describe(Fields& fields) {
    fields("groundOrigin", _groundOrigin)("laserEnd", _laserEnd);
}

void LaserPointerComponent::OnEnable() {
    // The effect is moved between Stop and Play so that it does not start at its old place.
    _laserEnd->Stop();
    Trace();
    _laserEnd->Play();
}

void LaserPointerComponent::Trace() {
    const Vec3 start = Object()->Position();
    const Vec3 normal = _groundOrigin->Up();
    // From 10 units above the ground, facing straight down, this is -10 / -1 = 10. Facing away
    // from the plane gives a negative value, and parallel to it a division by zero; both fall back
    // to MAX_DISTANCE.
    const float toGround = glm::dot(_groundOrigin->Position() - start, normal) / glm::dot(Object()->Forward(), normal);
    const Vec3 end = start + Object()->Forward() * (toGround > 0 && std::isfinite(toGround) ? toGround : MAX_DISTANCE);
    _laserEnd->Object()->SetPosition(end);
    _laserEnd->Object()->SetRotation(NO_ROTATION);
    GetComponent<Beam>()->SetEnds(Vec3(0), Object()->InverseTransformPoint(end));
}
