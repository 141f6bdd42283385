/*
 * Finds the largest x or y in a list of points with one shared scan, which picks the axis by
 * index.
 */
#include "foundation/scene/VectorExtensions.h"

namespace {
float MaxAlong(std::span<const Vec3> points, int axis) {
    // Not min(), the smallest positive float, which would hide a list of negative coordinates.
    float max = std::numeric_limits<float>::lowest();
    for (const Vec3& point : points) max = std::max(max, point[axis]);
    return max;
}
}  // namespace

float Extensions::GetMaxX(std::span<const Vec3> points) {
    return MaxAlong(points, 0);
}

float Extensions::GetMaxY(std::span<const Vec3> points) {
    return MaxAlong(points, 1);
}
