/*
 * Reads the placement values from template data, telling the written forms apart by whether the
 * data is a scalar or a list and by the list's length, and does the small plane transforms that go
 * with them.
 */
#include "engine/canvas/Placement.h"

#include "engine/resources/Data.h"

namespace {

enum class Place { BottomLeft };
// The order counts in threes from the bottom left, and Alignment::FromData computes with it:
// "right" is 5, so 5 % 3 = 2 and 5 / 3 = 1 give the share (1, 0.5).
ENUM_NAMES(Place, "bottomLeft", "bottom", "bottomRight", "left", "center", "right", "topLeft", "top", "topRight");

enum class Span { Fill };
ENUM_NAMES(Span, "fill", "fillX", "fillY", "fillTop", "fillBottom", "fillLeft", "fillRight");
// Indexed by Span, so it must keep the order of the names above.
constexpr Anchors SPANS[]{{{0, 0}, {1, 1}}, {{0, 0.5f}, {1, 0.5f}}, {{0.5f, 0}, {0.5f, 1}}, {{0, 1}, {1, 1}},
                          {{0, 0}, {1, 0}}, {{0, 0}, {0, 1}},       {{1, 0}, {1, 1}}};

}  // namespace

Alignment Alignment::FromData(const Data& data) {
    if (data.IsList()) return {data.As<Vec2>()};
    const auto place = static_cast<int>(data.As<Place>());
    return {Vec2(place % 3, place / 3) / 2.f};
}

Anchors Anchors::FromData(const Data& data) {
    if (data.IsScalar() && data.Text().starts_with("fill")) return SPANS[static_cast<int>(data.As<Span>())];
    if (data.IsList() && data.Items().size() == 4) {
        const auto corners = data.As<Vec4>();
        return {{corners.x, corners.y}, {corners.z, corners.w}};
    }
    const Vec2 point = Alignment::FromData(data).share;
    return {point, point};
}

Edges Edges::FromData(const Data& data) {
    if (data.IsList() && data.Items().size() == 2) return {data.As<Vec2>(), data.As<Vec2>()};
    const auto sides = data.As<Vec4>();
    return {{sides[0], sides[3]}, {sides[2], sides[1]}};
}

glm::mat3 Flat::From(const Mat4& transform) {
    return {{Vec2(transform[0]), 0}, {Vec2(transform[1]), 0}, {Vec2(transform[3]), 1}};
}

Vec2 Flat::Apply(const glm::mat3& transform, Vec2 point) {
    return transform * Vec3(point, 1);
}

Rect Flat::Bounds(const glm::mat3& transform, const Rect& rect) {
    const Vec2 half = rect.Size() / 2.f;
    // Absolute values make both axes add up whichever way they point: a square with half sides of
    // 1, turned by 45 degrees, reaches about 1.41 each way.
    const Vec2 reach = glm::abs(Vec2(transform[0])) * half.x + glm::abs(Vec2(transform[1])) * half.y;
    return Rect::Around(Apply(transform, rect.Center()), reach * 2.f);
}
