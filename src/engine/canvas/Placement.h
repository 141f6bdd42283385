// The small values that place things on a canvas, and how a template writes them.
#pragma once

#include "engine/math/Rect.h"

class Data;

// A place in a rectangle: `center`, `top`, `bottomLeft` and so on, or `[x, y]` in shares from the bottom left.
struct Alignment {
    static Alignment FromData(const Data& data);

    Vec2 share{0.5f};
};

// An Alignment; one of `fill`, `fillX`, `fillY`, `fillTop`, `fillBottom`, `fillLeft` and `fillRight`; or
// `[minX, minY, maxX, maxY]`.
struct Anchors {
    static Anchors FromData(const Data& data);

    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

// A width for each side: one number, `[sides, topAndBottom]` or `[left, top, right, bottom]`.
struct Edges {
    static Edges FromData(const Data& data);
    Vec2 Total() const { return low + high; }

    Vec2 low{0};
    Vec2 high{0};
};

// Transforms of the plane.
namespace Flat {
// As seen along Z.
glm::mat3 From(const Mat4& transform);
Vec2 Apply(const glm::mat3& transform, Vec2 point);
Rect Bounds(const glm::mat3& transform, const Rect& rect);
}  // namespace Flat
