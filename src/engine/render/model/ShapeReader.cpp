/*
 * Builds the solid of a part from the one shape key that it holds. Read looks up every key of
 * SHAPES, and the matching maker reads its numbers through Arguments and calls Solid. The result
 * then goes through Taper, Seat and LayAlong in that order, since the first two work along Y and
 * only the last turns the solid to the part's axis.
 */
#include "engine/render/model/ShapeReader.h"

#include <algorithm>

#include "engine/render/Gradient.h"
#include "engine/resources/Data.h"

namespace {

enum class Axis { X, Y, Z };
ENUM_NAMES(Axis, "x", "y", "z");

// A shape is made along Y; these swap coordinates between that space and the part's.
Vec3 ToPart(Vec3 v, Axis axis) {
    return axis == Axis::X ? Vec3(v.y, v.z, v.x) : axis == Axis::Z ? Vec3(v.x, v.z, v.y) : v;
}

Vec3 ToShape(Vec3 v, Axis axis) {
    // Undoes ToPart. For X the two are opposite rotations of the coordinates; for Z the swap of y
    // and z is its own inverse.
    return axis == Axis::X ? Vec3(v.z, v.x, v.y) : ToPart(v, axis);
}

// The value of a shape's key, with the part around it.
struct Arguments {
    const Data& value;
    const Data& part;

    Vec2 Pair() const { return value.As<Vec2>(); }
    // Sizes are written in the part's space, so they are turned here and LayAlong turns them back:
    // 1, 2, 3 along x is built as 3, 1, 2. Pairs and points are taken as they are, in the shape's
    // space.
    Vec3 Size() const { return ToShape(value.As<Vec3>(), part.Get("axis", Axis::Y)); }
    int Sides(int usual = 8) const { return std::clamp(part.Get("sides", usual), 3, 64); }
    float Bevel() const { return part.Get("bevel", 0.0f); }

    template <class Point>
    std::vector<Point> Points(std::size_t fewest) const {
        if (value.Items().size() < fewest) value.Fail(fmt::format("expected at least {} points", fewest));
        return value.As<std::vector<Point>>();
    }
};

Solid Wedge(const Arguments& shape) {
    Solid solid = Solid::Box(shape.Size(), 0);
    // At the top, z shrinks to 0 and shifts by half the depth, so both upper edges meet above the
    // back edge and the slope faces the front.
    solid.Taper({1, 0}, {0, -shape.Size().z / 2});
    return solid;
}

Solid Cone(const Arguments& shape) {
    const Vec2 size = shape.Pair();
    return Solid::Lathe(std::array{Vec2(size.x, -size.y / 2), Vec2(0, size.y / 2)}, shape.Sides());
}

Solid Limb(const Arguments& shape) {
    const auto path = shape.Points<Vec3>(2);
    // Solid::Limb normalizes the step between neighbouring points, which has no direction when
    // they are equal. Coming back to an earlier point later on is fine.
    if (std::ranges::adjacent_find(path) != path.end()) shape.value.Fail("a limb has the same point twice");
    const std::vector<float> written = ReadOneOrMore<float>(shape.part["radius"]);
    std::vector<float> radii;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Radii are spread by point number, not by distance: on a path of five points the second
        // samples at 0.25. The path has at least two points, so this never divides by zero.
        radii.push_back(SampleGradient(written, static_cast<float>(i) / static_cast<float>(path.size() - 1)));
    }
    return Solid::Limb(path, radii, shape.Sides(5));
}

Solid Disc(const Arguments& shape) {
    std::vector<float> radii = ReadOneOrMore<float>(shape.value);
    // A single radius gets a centre of 0 and makes a full disc; with more, the first is the edge
    // of a hole unless it is 0.
    if (radii.size() == 1) radii.insert(radii.begin(), 0);
    return Solid::Disc(radii, shape.Sides());
}

struct ShapeKind {
    std::string_view key;
    Solid (*make)(const Arguments&);
};

constexpr ShapeKind SHAPES[] = {
    {"box", [](const Arguments& s) { return Solid::Box(s.Size(), s.Bevel()); }},
    {"wedge", Wedge},
    {"cylinder", [](const Arguments& s) { return Solid::Cylinder(s.Pair().x, s.Pair().y, s.Bevel(), s.Sides()); }},
    {"cone", Cone},
    {"sphere", [](const Arguments& s) { return Solid::Sphere(s.Size(), s.Sides()); }},
    {"dome", [](const Arguments& s) { return Solid::Dome(s.Size(), s.Sides()); }},
    {"gem", [](const Arguments& s) { return Solid::Gem(s.Size(), std::min(s.part.Get("detail", 0), 2)); }},
    {"torus", [](const Arguments& s) { return Solid::Torus(s.Pair().x, s.Pair().y, s.Sides()); }},
    {"lathe", [](const Arguments& s) { return Solid::Lathe(s.Points<Vec2>(2), s.Sides()); }},
    {"limb", Limb},
    {"prism", [](const Arguments& s) { return Solid::Prism(s.Points<Vec2>(3), s.part["depth"].As<float>()); }},
    {"disc", Disc},
    {"ground", [](const Arguments& s) { return Solid::Ground(s.Pair(), std::max(s.part.Get("cell", 6.0f), 0.1f)); }},
};

// IsShapeKey accepts these too, but they make no shape by themselves: a part with only these reads
// as nothing.
constexpr std::string_view OPTIONS[] = {"sides", "bevel", "detail", "radius", "depth",
                                        "cell",  "axis",  "taper",  "shift"};

void Seat(Solid& solid) {
    const float lowest =
        std::ranges::min(solid.points, {}, [](const auto& point) { return point.position.y; }).position.y;
    for (Solid::Point& point : solid.points) point.position.y -= lowest;
}

void LayAlong(Solid& solid, Axis axis) {
    for (Solid::Point& point : solid.points) point.position = ToPart(point.position, axis);
    // Swapping two coordinates turns a shape inside out.
    if (axis != Axis::Z) return;
    for (Solid::Polygon& polygon : solid.polygons) std::ranges::reverse(polygon.points);
}

}  // namespace

bool ShapeReader::IsShapeKey(std::string_view key) {
    return std::ranges::count(SHAPES, key, &ShapeKind::key) + std::ranges::count(OPTIONS, key) > 0;
}

std::optional<Solid> ShapeReader::Read(const Data& part) {
    std::optional<Solid> solid;
    for (const ShapeKind& kind : SHAPES) {
        const Data* value = part.Find(kind.key);
        if (!value) continue;
        if (solid) value->Fail("a part has one shape at most");
        solid = kind.make({*value, part});
    }
    if (!solid) return {};
    // Both pairs are in the shape's x and z. Along the x axis, the first number of a shift
    // therefore moves the end along the part's z.
    solid->Taper(part.Get("taper", Vec2(1)), part.Get("shift", Vec2(0)));
    if (part.Find("base")) Seat(*solid);
    LayAlong(*solid, part.Get("axis", Axis::Y));
    return solid;
}
