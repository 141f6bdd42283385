// Vectors, rotations and the few functions on them that glm lacks.
// The world is left-handed: X right, Y up, Z forward. Angles are in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr Vec3 RIGHT_AXIS{1, 0, 0};
inline constexpr Vec3 UP_AXIS{0, 1, 0};
inline constexpr Vec3 FORWARD_AXIS{0, 0, 1};
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 1 ? 1 : value > 0 ? value : 0;
}

// From `a` to `b`, with `t` clamped to [0, 1].
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * Clamp01(t);
}

// Where `value` lies between `a` and `b`, clamped to [0, 1].
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

inline float SqrMagnitude(Vec3 v) {
    return glm::dot(v, v);
}

// Equal but for rounding.
inline bool Approximately(Vec3 a, Vec3 b) {
    return SqrMagnitude(a - b) < 1e-10f;
}

// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

// Turns about Z, then X, then Y.
Quat Euler(Vec3 degrees);
Quat AngleAxis(float degrees, Vec3 axis);
// The rotation whose forward axis is `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = UP_AXIS);
float Angle(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

struct Ray {
    Vec3 origin{0};
    Vec3 direction = FORWARD_AXIS;

    Vec3 At(float distance) const { return origin + direction * distance; }
};
