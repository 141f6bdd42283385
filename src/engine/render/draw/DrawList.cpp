#include "engine/render/draw/DrawList.h"

#include <span>

#include "engine/render/model/Mesh.h"

namespace {

// Shapes of a smaller radius would hardly mark the shadow map.
constexpr float SMALLEST_CASTER_IN_TEXELS = 3;

std::uint32_t PackColor(Vec4 color) {
    const glm::uvec4 bytes = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    return bytes.r | bytes.g << 8 | bytes.b << 16 | bytes.a << 24;
}

Vec3 Place(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix[0] * point.x + matrix[1] * point.y + matrix[2] * point.z + matrix[3]);
}

std::span<const Mesh::Face> FacesOf(const Mesh& mesh, const Mesh::Shape& shape) {
    return std::span(mesh.Faces()).subspan(shape.firstFace, shape.faceCount);
}

std::span<const Mesh::Corner> CornersOf(const Mesh& mesh, const Mesh::Face& face) {
    return std::span(mesh.Corners()).subspan(face.firstCorner, face.cornerCount);
}

}  // namespace

void DrawList::Begin(const View& view, Vec3 sunDirection) {
    _view = view;
    _shadow = SunShadow(view, sunDirection);
    _seen = Frustum(view.WorldToClip());
    _shadowed = Frustum(_shadow.worldToClip);
    _opaque.Clear();
    _translucent.Clear();
    _casters.Clear();
    _sprites.Clear();
}

void DrawList::AddMesh(const Mesh& mesh, const Mat4& toWorld, const MeshLook& look) {
    // Things are hidden by scaling them to nothing, which has no inverse.
    if (!(std::abs(glm::determinant(toWorld)) > 1e-12f) || look.tint.a <= 0) return;
    const Mat4 toLocal = glm::inverse(toWorld);
    const float scale = std::max({glm::length(toWorld[0]), glm::length(toWorld[1]), glm::length(toWorld[2])});
    AddSurfaces(mesh, toWorld, toLocal, scale, look);
    if (look.castsShadow && look.tint.a > 0.5f) AddCasters(mesh, toWorld, toLocal, scale);
}

void DrawList::AddSurfaces(const Mesh& mesh, const Mat4& toWorld, const Mat4& toLocal, float scale,
                           const MeshLook& look) {
    const Vec3 eye = Place(toLocal, _view.position);
    const glm::mat3 normalToWorld = glm::transpose(glm::mat3(toLocal));
    const Vec4 colorScale = look.tint * Vec4(Vec3(1 - look.flash.a), 1);
    const Vec4 colorOffset(Vec3(look.flash) * look.flash.a, 0);
    for (const Mesh::Shape& shape : mesh.Shapes()) {
        if (!_seen.Touches(Place(toWorld, shape.center), shape.radius * scale)) continue;
        for (const Mesh::Face& face : FacesOf(mesh, shape)) {
            if (glm::dot(face.normal, eye) <= face.planeOffset) continue;
            const Vec3 normal = glm::normalize(normalToWorld * face.normal);
            const std::uint32_t lighting =
                PackColor({normal * 0.5f + 0.5f, std::max({face.glow, look.glow, look.flash.a})});
            Batch<SurfaceVertex>& batch = face.translucent || look.tint.a < 1 ? _translucent : _opaque;
            for (const Mesh::Corner& corner : CornersOf(mesh, face)) {
                batch.vertices.push_back(
                    {Place(toWorld, corner.position), PackColor(corner.color * colorScale + colorOffset), lighting});
            }
            batch.ClosePolygon(face.cornerCount);
        }
    }
}

// Only the far sides of shapes go into the shadow map, so a sunlit face can never shadow itself.
void DrawList::AddCasters(const Mesh& mesh, const Mat4& toWorld, const Mat4& toLocal, float scale) {
    const Vec3 toSun = glm::mat3(toLocal) * _shadow.toSun;
    for (const Mesh::Shape& shape : mesh.Shapes()) {
        const float radius = shape.radius * scale;
        if (!shape.castsShadow || radius < _shadow.texelSize * SMALLEST_CASTER_IN_TEXELS) continue;
        if (!_shadowed.Touches(Place(toWorld, shape.center), radius)) continue;
        for (const Mesh::Face& face : FacesOf(mesh, shape)) {
            if (face.translucent || glm::dot(face.normal, toSun) >= 0) continue;
            for (const Mesh::Corner& corner : CornersOf(mesh, face)) {
                _casters.vertices.push_back(Place(toWorld, corner.position));
            }
            _casters.ClosePolygon(face.cornerCount);
        }
    }
}

void DrawList::AddQuad(ParticleSprite sprite, const std::array<SpriteCorner, 4>& corners, float glow) {
    for (const auto& [position, place, color] : corners) {
        const Vec4 premultiplied = Vec4(Vec3(color), 1 - glow) * color.a;
        _sprites.vertices.push_back({position, SpriteAtlas::Coordinates(sprite, place), PackColor(premultiplied)});
    }
    _sprites.ClosePolygon(4);
}

void DrawList::AddSprite(ParticleSprite sprite, Vec3 center, Vec3 halfRight, Vec3 halfUp, Vec4 color, float glow) {
    if (!_seen.Touches(center, glm::length(halfRight) + glm::length(halfUp))) return;
    const auto corner = [&](float x, float y) {
        return SpriteCorner{center + halfRight * x + halfUp * y, {x, y}, color};
    };
    AddQuad(sprite, {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)}, glow);
}
