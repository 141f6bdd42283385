// The bare polygons of one shape, centred on the origin with its axis along Y, before it is placed and painted.
#pragma once

#include <span>
#include <vector>

#include "engine/math/Math.h"

struct Solid {
    struct Point {
        Vec3 position;
        float along;  // 0 at the shape's start, 1 at its end: gradients and tapers follow it
    };
    struct Polygon {
        std::vector<int> points;  // convex; the cross product of consecutive edges points outwards
        int band = 0;             // which stretch of the profile it belongs to
    };

    std::vector<Point> points;
    std::vector<Polygon> polygons;

    static Solid Box(Vec3 size, float bevel);
    // `profile` holds (radius, height) pairs from the bottom up; the ends are capped.
    static Solid Lathe(std::span<const Vec2> profile, int sides);
    static Solid Cylinder(float radius, float height, float bevel, int sides);
    static Solid Sphere(Vec3 radii, int sides);
    // The upper half of a sphere, standing on the origin.
    static Solid Dome(Vec3 radii, int sides);
    // A ball of 20 triangles, times four for each level of detail.
    static Solid Gem(Vec3 radii, int detail);
    static Solid Torus(float radius, float thickness, int sides);
    // An outline in the XZ plane, which may be concave, pulled out along Y.
    static Solid Prism(std::vector<Vec2> outline, float depth);
    // A tube through `path`, with a radius for each of its points.
    static Solid Limb(std::span<const Vec3> path, std::span<const float> radii, int sides);
    // Flat rings that face up, from the first radius outwards.
    static Solid Disc(std::span<const float> radii, int sides);
    // A level sheet of uneven triangles.
    static Solid Ground(Vec2 size, float cell);

    void Scale(Vec3 scale);
    // Scales and shifts the cross-section, more and more towards the end.
    void Taper(Vec2 endScale, Vec2 endShift);
    // Moves every point by up to `amount`; points that coincide stay together.
    void Jitter(Vec3 amount, std::uint32_t seed);
};
