// A box along the world's axes. It starts empty.
#pragma once

#include <limits>

#include "engine/math/Math.h"

// Grows to hold the points and boxes included in it. The empty box has its corners swapped to the
// far ends of the float range, so the first point sets both without a special case.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 center, Vec3 halfSize) { return {center - halfSize, center + halfSize}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) / 2.0f; }
    // Subtracting the corners of an empty box would give minus infinity. Zero here also makes its
    // Radius zero.
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    float Radius() const { return glm::length(Size()) / 2; }
    bool Intersects(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
               min.z <= other.max.z && other.min.z <= max.z;
    }

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    void Include(const Bounds& box, const Mat4& placement = Mat4(1)) {
        // An empty box has centre 0 and size 0, so it would otherwise add the placement's origin
        // as a point.
        if (box.IsEmpty()) return;
        const Vec3 center = placement * Vec4(box.Center(), 1);
        Vec3 half(0);
        // Sums how far each placed axis reaches, which saves visiting eight corners. A cube of
        // size 2 turned 45 degrees about Y gets half sizes of about 1.41, 1 and 1.41.
        for (int axis = 0; axis < 3; ++axis) half += glm::abs(Vec3(placement[axis])) * box.Size()[axis] / 2.0f;
        Include(center - half);
        Include(center + half);
    }
};
