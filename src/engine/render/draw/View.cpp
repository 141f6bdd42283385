/*
 * Turns a camera into matrices and viewport conversions, and a projection into planes that spheres
 * are tested against.
 */
#include "engine/render/draw/View.h"

#include <glm/gtc/matrix_transform.hpp>

Vec2 View::HalfExtent() const {
    return Vec2(aspect, 1) * std::tan(glm::radians(fieldOfView) / 2);
}

Mat4 View::WorldToClip() const {
    const Mat4 worldToEye = glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip) * worldToEye;
}

Vec3 View::WorldToViewport(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - position);
    // A point level with the eye has no place on the screen and would divide by zero.
    if (local.z == 0) return Vec3(0);
    return {Vec2(local) / (HalfExtent() * local.z) * 0.5f + 0.5f, local.z};
}

Vec3 View::ViewportToWorld(Vec3 point) const {
    return position + rotation * (Vec3((Vec2(point) * 2.0f - 1.0f) * HalfExtent(), 1) * point.z);
}

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int side = 0; side < 6; ++side) {
        // Inside means -w <= x <= w, and likewise for y and z, so w + x and w - x are two of the
        // planes. Scaling the normals to unit length below makes Touches compare true distances
        // with the radius.
        const Vec4 plane = rows[3] + rows[side / 2] * (side % 2 == 0 ? 1.0f : -1.0f);
        _planes[side] = plane / glm::length(Vec3(plane));
    }
}

bool Frustum::Touches(Vec3 center, float radius) const {
    for (const Vec4& plane : _planes) {
        if (glm::dot(Vec3(plane), center) + plane.w < -radius) return false;
    }
    return true;
}
