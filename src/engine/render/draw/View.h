// A perspective eye on the world: what a camera amounts to at one moment.
#pragma once

#include "engine/math/Math.h"

struct View {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 40;  // vertical, in degrees
    float aspect = 1;
    float nearClip = 0.5f;
    float farClip = 700;

    Vec3 Right() const { return rotation * Vec3(1, 0, 0); }
    Vec3 Up() const { return rotation * Vec3(0, 1, 0); }
    Vec3 Forward() const { return rotation * Vec3(0, 0, 1); }

    // Half the width and height of what is seen one unit ahead.
    Vec2 HalfExtent() const;
    Mat4 WorldToClip() const;

    // Viewport points run from (0, 0) at the bottom left to (1, 1); their z is the depth ahead of the eye.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
};

// The space that a projection shows, for leaving out what lies beyond it.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    bool Touches(Vec3 center, float radius) const;

private:
    Vec4 _planes[6];
};
