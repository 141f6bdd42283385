/*
 * Turns solids into flat faces with colours and then into triangle indices for drawing. Add()
 * moves a solid into the mesh's space, drops doubled points, splits polygons that are not flat and
 * hands each piece to AddFace(), which stores its corners and paint. The faces of one Add() stay
 * together as a Shape. GetTriangles() later orders the indices by shape and opacity and keeps the
 * result until the next Add().
 */
#include "engine/render/model/Mesh.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <span>

#include "engine/render/Gradient.h"
#include "engine/render/Noise.h"
#include "engine/render/model/Solid.h"

namespace {

constexpr float TOLERANCE = 1e-4f;
constexpr float TOP_SLOPE = 0.7f;

// Rings that shrink to a point and bevels of no width leave a polygon with doubled points.
void DistinctPoints(const Solid& solid, const std::vector<int>& points, std::vector<int>& distinct) {
    distinct.clear();
    // The last point is compared with the first. Of a run of doubled points only the last stays,
    // and a polygon that is all one point comes out empty.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 next = solid.points[points[(i + 1) % points.size()]].position;
        if (glm::distance(solid.points[points[i]].position, next) > TOLERANCE) distinct.push_back(points[i]);
    }
}

// The normal, as long as twice the area.
Vec3 AreaNormal(const Solid& solid, std::span<const int> points) {
    const Vec3 first = solid.points[points[0]].position;
    Vec3 sum(0);
    for (std::size_t i = 2; i < points.size(); ++i) {
        sum += glm::cross(solid.points[points[i - 1]].position - first, solid.points[points[i]].position - first);
    }
    return sum;
}

// Whether all points lie within 0.001 of the plane through the first one; three points always do.
bool IsFlat(const Solid& solid, std::span<const int> points) {
    const Vec3 normal = glm::normalize(AreaNormal(solid, points));
    return points.size() == 3 || std::ranges::all_of(points, [&](int point) {
               const Vec3 offset = solid.points[point].position - solid.points[points[0]].position;
               return std::abs(glm::dot(offset, normal)) < 10 * TOLERANCE;
           });
}

// `top` wins over stripes, and stripes over the gradient. Bands beyond the stripes start over:
// band 4 of 3 paints takes paints[1]. `paints` must not be empty.
Paint PaintAt(const Coat& coat, float along, int band, Vec3 normal) {
    if (coat.top && normal.y > TOP_SLOPE) return *coat.top;
    if (coat.striped) return coat.paints[band % coat.paints.size()];
    return Paint::Along(coat.paints, along);
}

}  // namespace

Paint Paint::Along(const std::vector<Paint>& paints, float t) {
    const auto [from, to, blend] = GradientStep(paints.size(), t);
    const Paint &a = paints[from], &b = paints[to];
    return {glm::mix(a.color, b.color, blend), glm::mix(a.glow, b.glow, blend)};
}

void Mesh::Add(const Solid& solid, const Mat4& placement, const Coat& coat) {
    _version = NextVersion();
    // Copies of this mesh may share the old triangles, so they are let go, not changed.
    _triangles.reset();
    Solid placed{solid.points, {}};
    Bounds bounds;
    for (Solid::Point& point : placed.points) {
        point.position = placement * Vec4(point.position, 1);
        bounds.Include(point.position);
    }
    _bounds.Include(bounds);

    // A mirroring placement turns the winding round, which would flip the normals. Reversing all
    // but the first point puts it right: 0 1 2 3 becomes 0 3 2 1.
    const bool mirrored = glm::determinant(placement) < 0;
    const auto firstFace = static_cast<std::uint32_t>(_faces.size());
    std::vector<int> points;
    for (const Solid::Polygon& polygon : solid.polygons) {
        DistinctPoints(placed, polygon.points, points);
        if (points.size() < 3) continue;
        if (mirrored) std::reverse(points.begin() + 1, points.end());
        if (IsFlat(placed, points)) {
            AddFace(placed, points, polygon.band, coat);
            continue;
        }
        for (std::size_t i = 2; i < points.size(); ++i) {
            const std::array triangle{points[0], points[i - 1], points[i]};
            AddFace(placed, triangle, polygon.band, coat);
        }
    }
    const auto faceCount = static_cast<std::uint32_t>(_faces.size()) - firstFace;
    _shapes.push_back({bounds.Center(), bounds.Radius(), firstFace, faceCount, coat.castsShadow});
}

void Mesh::AddFace(const Solid& placed, std::span<const int> points, int band, const Coat& coat) {
    const Vec3 areaNormal = AreaNormal(placed, points);
    // Faces with next to no area have no usable normal, so they are left out before the division
    // by its length.
    if (glm::length(areaNormal) < TOLERANCE * TOLERANCE) return;
    const Vec3 normal = glm::normalize(areaNormal);
    const Vec3 first = placed.points[points[0]].position;
    const Vec3 middle = first + placed.points[points[1]].position + placed.points[points[2]].position;
    // Seeded by the face's own position, so a rebuild of the same mesh gives the same shades.
    const float brightness = 1 + Noise(Noise::Mix(0, middle)).Signed() * coat.variation;

    const auto count = static_cast<std::uint32_t>(points.size());
    Face face{normal, glm::dot(normal, first), static_cast<std::uint32_t>(_corners.size()), count, 0, false};
    for (const int index : points) {
        const Solid::Point& point = placed.points[index];
        const Paint paint = PaintAt(coat, point.along, band, normal);
        _corners.push_back({point.position, paint.color * Vec4(Vec3(brightness), 1)});
        face.glow += paint.glow / static_cast<float>(count);
        face.translucent |= paint.color.a < 0.999f;
    }
    _faces.push_back(face);
}

std::uint64_t Mesh::NextVersion() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

// Relies on the radii going down. With radii 5, 3, 1 that end at 30, 60, 72, a `radius` of 2 gives
// 60, and one of 6 gives 0.
std::uint32_t Mesh::Triangles::CastersEnd(float radius) const {
    const auto larger =
        std::ranges::partition_point(casters, [&](const Casters& shape) { return shape.radius >= radius; });
    return larger == casters.begin() ? 0 : std::prev(larger)->end;
}

const Mesh::Triangles& Mesh::GetTriangles() const {
    if (_triangles) return *_triangles;
    auto triangles = std::make_shared<Triangles>();
    const auto addFace = [&](const Face& face) {
        for (std::uint32_t corner = 2; corner < face.cornerCount; ++corner) {
            // The index comes from the address, so `face` must be a reference into _faces, not a
            // copy.
            triangles->faceOf.push_back(static_cast<std::uint32_t>(&face - _faces.data()));
            triangles->indices.insert(triangles->indices.end(),
                                      {face.firstCorner, face.firstCorner + corner - 1, face.firstCorner + corner});
        }
    };
    std::vector<const Shape*> shapes;
    for (const Shape& shape : _shapes) shapes.push_back(&shape);
    std::ranges::stable_sort(shapes, [](const Shape* a, const Shape* b) {
        // Casters come first, and the larger before the smaller within each group, as CastersEnd()
        // needs.
        return std::pair(a->castsShadow, a->radius) > std::pair(b->castsShadow, b->radius);
    });
    for (const Shape* shape : shapes) {
        for (const Face& face : std::span(_faces).subspan(shape->firstFace, shape->faceCount)) {
            if (!face.translucent) addFace(face);
        }
        const auto end = static_cast<std::uint32_t>(triangles->indices.size());
        if (shape->castsShadow) triangles->casters.push_back({shape->radius, end});
    }
    triangles->opaqueEnd = static_cast<std::uint32_t>(triangles->indices.size());
    for (const Face& face : _faces) {
        if (face.translucent) addFace(face);
    }
    _triangles = std::move(triangles);
    return *_triangles;
}
