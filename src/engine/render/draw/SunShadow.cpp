#include "engine/render/draw/SunShadow.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/Bounds.h"

namespace {

// Shadows reach this many times as far as the ground in the middle of the view.
constexpr float REACH = 1.7f;
constexpr float TALLEST_CASTER = 60;

// How far along a ray from `height` the ground lies; a level ray counts as sloping slightly down.
float GroundDistance(float height, Vec3 direction) {
    return std::max(height, 1.0f) / std::max(-direction.y, 0.1f);
}

// Growing in steps, and moving by whole texels, keeps the edges of shadows still while the camera moves.
float RoundUpExtent(float extent) {
    return std::exp2(std::ceil(std::log2(extent) * 4) / 4);
}

}  // namespace

SunShadow::SunShadow(const View& view, Vec3 sunDirection) : toSun(glm::normalize(sunDirection)) {
    const Mat4 worldToSun = glm::lookAtLH(Vec3(0), -toSun, Vec3(0, 0, -1));
    const float reach = GroundDistance(view.position.y, view.Forward()) * REACH;
    Bounds seen;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec3 ray = view.ViewportToWorld({corner, 1}) - view.position;
        const float depth = std::min(GroundDistance(view.position.y, ray), reach);
        // What stands on the ground is met somewhat before it.
        for (const float share : {0.85f, 1.0f}) {
            seen.Include(worldToSun * Vec4(view.position + ray * depth * share, 1));
        }
    }
    const Vec2 half = Vec2(RoundUpExtent(seen.Size().x), RoundUpExtent(seen.Size().y)) / 2.0f;
    const Vec2 texel = half * 2.0f / Vec2(MAP_SIZE);
    const Vec2 center = glm::round(Vec2(seen.Center()) / texel) * texel;
    const float depth = seen.Center().z;
    const float depthRange = seen.Size().z / 2 + TALLEST_CASTER;
    texelSize = std::max(texel.x, texel.y);
    worldToClip = glm::orthoLH_NO(center.x - half.x, center.x + half.x, center.y - half.y, center.y + half.y,
                                  depth - depthRange, depth + depthRange) *
                  worldToSun;
}
