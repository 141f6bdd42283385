/*
 * Works out directions and rotations, with a set result where a vector has no direction.
 * UnitOrZero turns a very short vector into zero, and AngleAxis and LookRotation answer that with
 * no rotation.
 */
#include "engine/math/Math.h"

namespace {
template <class V>
V UnitOrZero(V v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : V(0);
}
}  // namespace

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}

Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // From 0 to 10 with a step of 3 gives 3; a target within reach is returned exactly, without
    // overshoot.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

Quat Euler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, UP_AXIS) * glm::angleAxis(angles.x, RIGHT_AXIS) *
           glm::angleAxis(angles.z, FORWARD_AXIS);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? NO_ROTATION : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NO_ROTATION;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` runs along `forward` here and gives no sideways axis. Looking straight up takes -Z as
    // up instead, and straight down takes +Z.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? -FORWARD_AXIS * z.y : UP_AXIS, z));
    if (x == Vec3(0)) x = FORWARD_AXIS;
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float Angle(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The cap keeps
    // rounding above 1 from turning acos into NaN.
    return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.f)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : glm::slerp(from, to, maxDegrees / angle);
}
