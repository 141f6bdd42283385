// Vectors seen in one of the three planes, and turned by Euler angles in degrees. The ground plane is XZ.
#pragma once

#include <span>

#include "engine/math/Math.h"

namespace VectorExtensions {
inline float SqrMagnitudeXY(Vec3 v) {
    return v.x * v.x + v.y * v.y;
}
inline float SqrMagnitudeXZ(Vec3 v) {
    return v.x * v.x + v.z * v.z;
}
inline float SqrMagnitudeYZ(Vec3 v) {
    return v.y * v.y + v.z * v.z;
}
inline float MagnitudeXY(Vec3 v) {
    return std::sqrt(SqrMagnitudeXY(v));
}
inline float MagnitudeXZ(Vec3 v) {
    return std::sqrt(SqrMagnitudeXZ(v));
}
inline float MagnitudeYZ(Vec3 v) {
    return std::sqrt(SqrMagnitudeYZ(v));
}

// -1, 0 or 1.
inline int Compare(float a, float b) {
    return (a > b) - (a < b);
}
inline int CompareMagnitude(Vec3 v, Vec3 other) {
    return Compare(SqrMagnitude(v), SqrMagnitude(other));
}
inline int CompareMagnitudeXY(Vec3 v, Vec3 other) {
    return Compare(SqrMagnitudeXY(v), SqrMagnitudeXY(other));
}
inline int CompareMagnitudeXZ(Vec3 v, Vec3 other) {
    return Compare(SqrMagnitudeXZ(v), SqrMagnitudeXZ(other));
}
inline int CompareMagnitudeYZ(Vec3 v, Vec3 other) {
    return Compare(SqrMagnitudeYZ(v), SqrMagnitudeYZ(other));
}

// The two components as a unit direction, in x and y of the result.
inline Vec3 NormalizeXY(Vec3 v) {
    return Normalized(Vec3(v.x, v.y, 0));
}
inline Vec3 NormalizeXZ(Vec3 v) {
    return Normalized(Vec3(v.x, v.z, 0));
}
inline Vec3 NormalizeYZ(Vec3 v) {
    return Normalized(Vec3(v.y, v.z, 0));
}

inline Vec3 RotateXYZ(Vec3 v, float x, float y, float z) {
    return Euler({x, y, z}) * v;
}
inline Vec3 RotateXY(Vec3 v, float x, float y) {
    return RotateXYZ(v, x, y, 0);
}
inline Vec3 RotateXZ(Vec3 v, float x, float z) {
    return RotateXYZ(v, x, 0, z);
}
inline Vec3 RotateYZ(Vec3 v, float y, float z) {
    return RotateXYZ(v, 0, y, z);
}
inline Vec3 RotateX(Vec3 v, float x) {
    return RotateXYZ(v, x, 0, 0);
}
inline Vec3 RotateY(Vec3 v, float y) {
    return RotateXYZ(v, 0, y, 0);
}
inline Vec3 RotateZ(Vec3 v, float z) {
    return RotateXYZ(v, 0, 0, z);
}
inline Vec3 RotateAround(Vec3 v, float angle, Vec3 axis) {
    return AngleAxis(angle, axis) * v;
}

// The same turns, written back.
inline Vec3 ApplyRotateXYZ(Vec3& v, float x, float y, float z) {
    return v = RotateXYZ(v, x, y, z);
}
inline Vec3 ApplyRotateXY(Vec3& v, float x, float y) {
    return v = RotateXY(v, x, y);
}
inline Vec3 ApplyRotateXZ(Vec3& v, float x, float z) {
    return v = RotateXZ(v, x, z);
}
inline Vec3 ApplyRotateYZ(Vec3& v, float y, float z) {
    return v = RotateYZ(v, y, z);
}
inline Vec3 ApplyRotateX(Vec3& v, float x) {
    return v = RotateX(v, x);
}
inline Vec3 ApplyRotateY(Vec3& v, float y) {
    return v = RotateY(v, y);
}
inline Vec3 ApplyRotateZ(Vec3& v, float z) {
    return v = RotateZ(v, z);
}
}  // namespace VectorExtensions

namespace Extensions {
// A 2D point laid on the ground, and back.
inline Vec3 FromXY(Vec2 v) {
    return {v.x, 0, v.y};
}
inline Vec2 FromXZ(Vec3 v) {
    return {v.x, v.z};
}
inline Vec3 ToXZ(Vec3 v) {
    return {v.x, 0, v.z};
}

// Negative infinity on every axis stands for "no position".
inline bool IsEmpty(Vec3 v) {
    return v == Vec3(-INFINITY);
}
inline bool IsValid(Vec3 v) {
    return !glm::any(glm::isnan(v));
}
inline void InvertVectors(Vec3& a, Vec3& b) {
    std::swap(a, b);
}

// The lowest float for an empty list.
float GetMaxX(std::span<const Vec3> points);
float GetMaxY(std::span<const Vec3> points);
}  // namespace Extensions
