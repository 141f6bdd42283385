/*
 * Makes solids as a list of points and polygons that refer to them by index. Most shapes stack
 * rings of equally many points, which Skin joins by position in the list, so points must be added
 * ring by ring and in the same turning direction. Each point also stores how far along the shape
 * it lies, which Taper uses later. Scale, Taper and Jitter move points and leave the polygons as
 * they are.
 */
#include "engine/render/model/Solid.h"

#include <algorithm>
#include <numeric>

#include "engine/math/Saturate.h"
#include "engine/render/Noise.h"

namespace {

// A corner of a regular polygon that turns a flat side to the front.
Vec2 Around(int corner, int sides) {
    // The half step puts the first and last corners on either side of the front: with 4 sides they
    // are at 45 and 315 degrees. A radius therefore reaches the corners, and the flat sides lie
    // closer in.
    const float angle = 2 * PI * (static_cast<float>(corner) + 0.5f) / static_cast<float>(sides);
    return {std::sin(angle), std::cos(angle)};
}

float Fraction(std::size_t index, std::size_t count) {
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
}

// Joins consecutive rings of `sides` points each with quads.
void Skin(Solid& solid, int sides) {
    const int rings = static_cast<int>(solid.points.size()) / sides;
    for (int ring = 0; ring + 1 < rings; ++ring) {
        for (int side = 0; side < sides; ++side) {
            const int a = ring * sides + side;
            // The last side wraps to the start of its ring: with 8 sides, side 7 of ring 1 joins
            // points 15, 8, 16 and 23.
            const int b = ring * sides + (side + 1) % sides;
            solid.polygons.push_back({{a, b, b + sides, a + sides}, ring});
        }
    }
}

void SkinAndCap(Solid& solid, int sides) {
    Skin(solid, sides);
    const int count = static_cast<int>(solid.points.size());
    Solid::Polygon start{std::vector<int>(sides), 0};
    // Each cap takes the number of the band of quads next to it: with three rings the bands are 0
    // and 1, so the end gets 1.
    Solid::Polygon end{std::vector<int>(sides), count / sides - 2};
    // The start cap is numbered backwards so that it faces away from the end cap.
    std::iota(start.points.rbegin(), start.points.rend(), 0);
    std::iota(end.points.begin(), end.points.end(), count - sides);
    solid.polygons.push_back(std::move(start));
    solid.polygons.push_back(std::move(end));
}

Solid Revolve(std::span<const Vec2> profile, int sides) {
    const auto [low, high] = std::ranges::minmax(profile, {}, [](Vec2 step) { return step.y; });
    Solid solid;
    for (const Vec2 step : profile) {
        // This follows height, not the order of the profile: the rings of a torus get 0.5, 0, 0.5,
        // 1 and 0.5. A profile without height uses the radius relative to its first one.
        const float along = high.y > low.y ? (step.y - low.y) / (high.y - low.y) : step.x / profile.front().x;
        for (int side = 0; side < sides; ++side) {
            const Vec2 rim = Around(side, sides) * step.x;
            solid.points.push_back({{rim.x, step.y, rim.y}, along});
        }
    }
    return solid;
}

Solid Globe(Vec3 radii, int sides, int bands, float lowestLatitude) {
    std::vector<Vec2> profile;
    for (int ring = 0; ring <= bands; ++ring) {
        const float latitude = glm::mix(lowestLatitude, PI / 2, Fraction(ring, bands + 1));
        // Rounding can make the cosine at a pole slightly negative, which would turn that ring
        // around.
        profile.emplace_back(std::max(std::cos(latitude), 0.0f), std::sin(latitude));
    }
    Solid solid = Solid::Lathe(profile, sides);
    solid.Scale(radii);
    return solid;
}

// Positive when a, b, c turn the way that the rings of a solid do.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

// Cuts ears off an outline until only triangles are left.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](std::array<int, 3> corner) {
        const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        // An ear must not turn inward or have another corner inside it or on its edge. Corners at
        // the same place as one of its own are ignored, so a repeated point doesn't block it.
        return Turn(a, b, c) >= 0 && std::ranges::none_of(left, [&](int other) {
                   const Vec2 p = outline[other];
                   return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
               });
    };
    std::vector<std::array<int, 3>> triangles;
    // Each pass removes one corner, so n corners give n - 2 triangles. When no corner passes the
    // test the last one is cut anyway, which lets the loop end on an outline that crosses itself.
    while (left.size() >= 3) {
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(cornerAt(ear))) ++ear;
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

void AddGemFacet(Solid& solid, Vec3 a, Vec3 b, Vec3 c, int detail) {
    if (detail > 0) {
        // Normalizing moves the midpoints out onto the unit sphere, so each level gives four times
        // the facets and a rounder gem: 20, 80, then 320.
        const Vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
        AddGemFacet(solid, a, ab, ca, detail - 1);
        AddGemFacet(solid, b, bc, ab, detail - 1);
        AddGemFacet(solid, c, ca, bc, detail - 1);
        AddGemFacet(solid, ab, bc, ca, detail - 1);
        return;
    }
    const int first = static_cast<int>(solid.points.size());
    for (const Vec3 point : {a, b, c}) solid.points.push_back({point, point.y / 2 + 0.5f});
    solid.polygons.push_back({{first, first + 1, first + 2}});
}

}  // namespace

Solid Solid::Box(Vec3 size, float bevel) {
    const Vec3 half = size / 2.0f;
    // More than half the shortest side would make the rings pass each other.
    bevel = std::min({bevel, half.x, half.y, half.z});
    Solid solid;
    const auto addRing = [&](float y, float inset) {
        // A ring always has eight corners. With size 2 and bevel 0.5, the end rings are squares
        // reaching 0.5 and the middle ones are octagons reaching 1. Without a bevel the corners
        // coincide in pairs, which keeps the count that SkinAndCap needs.
        const Vec2 inner = Vec2(half.x, half.z) - bevel;
        const Vec2 outer = Vec2(half.x, half.z) - inset;
        for (const Vec2 corner :
             {Vec2(inner.x, outer.y), Vec2(outer.x, inner.y), Vec2(outer.x, -inner.y), Vec2(inner.x, -outer.y),
              Vec2(-inner.x, -outer.y), Vec2(-outer.x, -inner.y), Vec2(-outer.x, inner.y), Vec2(-inner.x, outer.y)}) {
            solid.points.push_back({{corner.x, y, corner.y}, size.y > 0 ? y / size.y + 0.5f : 0});
        }
    };
    if (bevel > 0) addRing(-half.y, bevel);
    addRing(bevel - half.y, 0);
    addRing(half.y - bevel, 0);
    if (bevel > 0) addRing(half.y, bevel);
    SkinAndCap(solid, 8);
    return solid;
}

Solid Solid::Lathe(std::span<const Vec2> profile, int sides) {
    Solid solid = Revolve(profile, sides);
    SkinAndCap(solid, sides);
    return solid;
}

Solid Solid::Cylinder(float radius, float height, float bevel, int sides) {
    const float half = height / 2;
    bevel = std::min({bevel, radius, half});
    if (bevel <= 0) return Lathe(std::array{Vec2(radius, -half), Vec2(radius, half)}, sides);
    return Lathe(std::array{Vec2(radius - bevel, -half), Vec2(radius, bevel - half), Vec2(radius, half - bevel),
                            Vec2(radius - bevel, half)},
                 sides);
}

Solid Solid::Sphere(Vec3 radii, int sides) {
    return Globe(radii, sides, sides / 2 + (sides > 4 ? 1 : 0), -PI / 2);
}

Solid Solid::Dome(Vec3 radii, int sides) {
    // Eight sides give three bands, with rings at 0, 30, 60 and 90 degrees. The flat underside is
    // the start cap, level with the origin.
    return Globe(radii, sides, sides / 4 + 1, 0);
}

Solid Solid::Gem(Vec3 radii, int detail) {
    constexpr int SECTORS = 5;
    const auto belt = [](int step) {
        const Vec2 rim = Around(step, 2 * SECTORS) * 2.0f;
        return glm::normalize(Vec3(rim.x, step % 2 == 0 ? 1 : -1, rim.y));
    };
    Solid solid;
    for (int step = 0; step < 2 * SECTORS; step += 2) {
        AddGemFacet(solid, {0, 1, 0}, belt(step), belt(step + 2), detail);
        AddGemFacet(solid, belt(step), belt(step + 1), belt(step + 2), detail);
        AddGemFacet(solid, belt(step + 1), belt(step + 3), belt(step + 2), detail);
        AddGemFacet(solid, {0, -1, 0}, belt(step + 3), belt(step + 1), detail);
    }
    solid.Scale(radii);
    return solid;
}

Solid Solid::Torus(float radius, float thickness, int sides) {
    // This ring comes both first and last, which closes the tube. Caps would cover the hole, so
    // Lathe isn't used.
    const Vec2 inside(radius - thickness, 0);
    Solid solid = Revolve(
        std::array{inside, Vec2(radius, -thickness), Vec2(radius + thickness, 0), Vec2(radius, thickness), inside},
        sides);
    Skin(solid, sides);
    return solid;
}

Solid Solid::Prism(std::vector<Vec2> outline, float depth) {
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    // The sum is twice the signed area, so an outline may be written either way round. Skin and
    // Triangulate both need the positive turn.
    if (area < 0) std::ranges::reverse(outline);

    Solid solid;
    for (const float along : {0.0f, 1.0f}) {
        for (const Vec2 corner : outline) solid.points.push_back({{corner.x, (along - 0.5f) * depth, corner.y}, along});
    }
    const int sides = static_cast<int>(outline.size());
    Skin(solid, sides);
    for (const auto [a, b, c] : Triangulate(outline)) {
        solid.polygons.push_back({{c, b, a}});
        solid.polygons.push_back({{a + sides, b + sides, c + sides}});
    }
    return solid;
}

Solid Solid::Limb(std::span<const Vec3> path, std::span<const float> radii, int sides) {
    Solid solid;
    Vec3 front(0, 0, 1);
    for (std::size_t i = 0; i < path.size(); ++i) {
        Vec3 heading(0);
        if (i > 0) heading += glm::normalize(path[i] - path[i - 1]);
        if (i + 1 < path.size()) heading += glm::normalize(path[i + 1] - path[i]);
        // The sum of the two directions points midway between them, so a ring at a bend leans
        // equally towards both segments. The ends have one direction only.
        heading = glm::normalize(heading);
        // Carrying the last ring's frame along keeps the tube from twisting.
        if (std::abs(glm::dot(front, heading)) > 0.95f)
            front = i == 0 ? Vec3(0, 1, 0) : glm::normalize(path[i - 1] - path[i]);
        // Needs a front that isn't nearly parallel to the heading, as the cross product would then
        // shrink towards zero.
        const Vec3 right = glm::normalize(glm::cross(heading, front));
        front = glm::cross(right, heading);
        for (int side = 0; side < sides; ++side) {
            const Vec2 rim = Around(side, sides) * radii[i];
            solid.points.push_back({path[i] + right * rim.x + front * rim.y, Fraction(i, path.size())});
        }
    }
    SkinAndCap(solid, sides);
    return solid;
}

Solid Solid::Disc(std::span<const float> radii, int sides) {
    Solid solid;
    for (std::size_t ring = 0; ring < radii.size(); ++ring) {
        for (int side = 0; side < sides; ++side) {
            // Going round the other way makes the sheet face up; rings that widen would otherwise
            // face down.
            const Vec2 rim = Around(-side, sides) * radii[ring];
            solid.points.push_back({{rim.x, 0, rim.y}, Fraction(ring, radii.size())});
        }
    }
    Skin(solid, sides);
    return solid;
}

Solid Solid::Ground(Vec2 size, float cell) {
    const int columns = std::max(1, Saturate<int>(size.x / cell));
    const int rows = std::max(1, Saturate<int>(size.y / cell));
    // The fixed seed gives the same ground for the same size and cell.
    Noise noise(1);
    Solid solid;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 place(Fraction(column, columns + 1) - 0.5f, Fraction(row, rows + 1) - 0.5f);
            const bool onEdge = row % rows == 0 || column % columns == 0;
            // Edge points stay in place, so the outline remains a straight rectangle.
            const Vec3 drift = noise.InCube() * Vec3(1, 0, 1) * (onEdge ? 0 : cell * 0.24f);
            solid.points.push_back({Vec3(place.x * size.x, 0, place.y * size.y) + drift, glm::length(place) * 2});
            if (row == rows || column == columns) continue;
            // With 3 columns a row has 4 points, so the first cell has corners 0, 4, 5 and 1. Two
            // of them are added only when the next row is made.
            const int a = row * (columns + 1) + column, b = a + columns + 1, c = b + 1, d = a + 1;
            const bool rising = noise.Value() < 0.5f;
            solid.polygons.push_back({{a, b, rising ? c : d}});
            solid.polygons.push_back({{c, d, rising ? a : b}});
        }
    }
    return solid;
}

void Solid::Scale(Vec3 scale) {
    for (Point& point : points) point.position *= scale;
}

void Solid::Taper(Vec2 endScale, Vec2 endShift) {
    for (auto& [position, along] : points) {
        // The start stays as it is and the end gets the full change. Halfway, with an end scale of
        // 0.5 and a shift of 1, an x of 4 becomes 4 * 0.75 + 0.5 = 3.5.
        const Vec2 section = Vec2(position.x, position.z) * glm::mix(Vec2(1), endScale, along) + endShift * along;
        position = {section.x, position.y, section.y};
    }
}

void Solid::Jitter(Vec3 amount, std::uint32_t seed) {
    // Seeding by position rather than index gives copies of a point the same push, so polygons
    // that don't share points stay joined there.
    for (Point& point : points) point.position += Noise(Noise::Mix(seed, point.position)).InCube() * amount;
}
