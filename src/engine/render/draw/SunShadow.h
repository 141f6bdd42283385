// The sun's own view of the ground that a camera sees, which the shadow map is drawn from.
#pragma once

#include "engine/render/draw/View.h"

struct SunShadow {
    // Taller than wide, like the stretch of ground in a portrait view.
    static constexpr glm::ivec2 MAP_SIZE{1024, 1536};

    SunShadow(const View& view, Vec3 sunDirection);

    Vec3 toSun;
    Mat4 worldToClip;
    float texelSize;  // in world units
};
