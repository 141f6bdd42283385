/*
 * Turns a collider's fields and its object's placement into a Volume in the world, worked out
 * afresh at each call. Enabling adds the collider to the physics world and disabling removes it; a
 * change of shape in between goes through Reshaped.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

Bounds Volume::GetBounds() const {
    if (kind == Kind::Box) {
        const glm::mat3 axes(rotation);
        return Bounds::Around(center, glm::mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * halfSize);
    }
    const float radius = halfSize.x;
    // A capsule is a line of half length `halfSize.y - radius`, thickened by the radius. For a
    // sphere that length is 0. Radius 0.5 and half height 1, lying along X, give half sizes of 1,
    // 0.5 and 0.5.
    return Bounds::Around(center, glm::abs(rotation * UP_AXIS) * (halfSize.y - radius) + radius);
}

Volume Collider::GetVolume() const {
    // A mirrored object has a negative scale, which would make the sizes negative.
    Volume volume = Shape(glm::abs(Object()->WorldScale()));
    volume.center = Object()->TransformPoint(_center);
    volume.rotation = Object()->Rotation();
    return volume;
}

void Collider::Reshaped() {
    // A disabled collider is not in the physics world, so there is nothing to invalidate.
    if (IsActiveAndEnabled()) PhysicsWorld::Get().Invalidate(*this);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

void BoxCollider::SetSize(Vec3 size) {
    _size = size;
    Reshaped();
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", _size);
}

Volume BoxCollider::Shape(Vec3 scale) const {
    return {Volume::Kind::Box, _size * scale / 2.f};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", _radius);
}

Volume SphereCollider::Shape(Vec3 scale) const {
    // The shape stays round under uneven scale by taking the largest axis: radius 0.5 at scale (1,
    // 2, 1) gives 1.
    return {Volume::Kind::Sphere, Vec3(_radius * std::max({scale.x, scale.y, scale.z}))};
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", _radius)("height", _height);
}

Volume CapsuleCollider::Shape(Vec3 scale) const {
    const float radius = _radius * std::max(scale.x, scale.z);
    // The half height is never below the radius, so a capsule too short for its caps becomes a
    // sphere.
    return {Volume::Kind::Capsule, {radius, std::max(radius, _height * scale.y / 2), radius}};
}
