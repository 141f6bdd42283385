// The fog and the light that the world is drawn in.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/platform/RunScoped.h"

struct Atmosphere {
    // Also the sky, wherever the ground does not reach.
    Color fogColor{1, 0.89f, 0.72f};
    // Depths ahead of the camera.
    float fogStart = 62;
    float fogEnd = 120;

    Vec3 toSun{0.52f, 0.74f, 0.45f};
    // All the light on level ground in the sun.
    Color sunColor{1.02f, 1, 0.97f};
    // What reaches a face in the shade: from above, and back from the ground.
    Color skyColor{0.69f, 0.67f, 0.85f};
    Color bounceColor{0.66f, 0.56f, 0.66f};

    static Atmosphere& Current() { return RunScoped<Atmosphere>(); }
};
