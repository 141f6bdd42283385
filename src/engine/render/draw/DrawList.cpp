/*
 * Culls and sorts what one view shows into draws for three passes. Begin sets up the camera's and
 * the sun's frustums, AddMesh tests each copy against both and records an entry for each pass that
 * takes it, and sprites go straight into one batch. The first read of copies, draws or merged
 * geometry runs Group, which turns the entries into instanced draws and hands the meshes that a
 * pass shows once to Merge. That result is kept until Begin or AddMesh marks it stale.
 */
#include "engine/render/draw/DrawList.h"

#include <tuple>
#include <unordered_map>

#include "engine/render/model/Mesh.h"

namespace {

// Shapes of a smaller radius would hardly mark the shadow map.
constexpr float SMALLEST_CASTER_IN_TEXELS = 3;

// Red lands in the lowest byte and alpha in the highest. Adding 0.5 before the cut to whole
// numbers rounds to the nearest: 0.5 becomes 127.5 + 0.5 = 128 instead of 127.
std::uint32_t PackColor(Vec4 color) {
    const glm::uvec4 bytes = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    return bytes.r | bytes.g << 8 | bytes.b << 16 | bytes.a << 24;
}

}  // namespace

void DrawList::Begin(const View& view, Vec3 sunDirection) {
    _view = view;
    _shadow = SunShadow(view, sunDirection);
    _seen = Frustum(view.WorldToClip());
    _shadowed = Frustum(_shadow.worldToClip);
    _added.clear();
    for (std::vector<Entry>& entries : _entries) entries.clear();
    _sprites.Clear();
    // Even an empty list has to be grouped anew, because Group appends the copy that Plain points
    // to.
    _grouped = false;
}

void DrawList::AddMesh(const Mesh& mesh, const Mat4& toWorld, const MeshLook& look) {
    // Things are hidden by scaling them to nothing, which has no inverse.
    const float determinant = glm::determinant(toWorld);
    // The negated comparison also turns away a determinant that is not a number. A uniform scale
    // of 0.00005 gives 1.25e-13 and counts as hidden.
    if (!(std::abs(determinant) > 1e-12f) || look.tint.a <= 0 || mesh.IsEmpty()) return;
    const float scale = std::max({glm::length(toWorld[0]), glm::length(toWorld[1]), glm::length(toWorld[2])});
    const Vec3 center = toWorld * Vec4(mesh.GetBounds().Center(), 1);
    const float radius = mesh.GetBounds().Radius() * scale;
    const bool seen = _seen.Touches(center, radius);
    // A caster outside the camera's view is kept, since its shadow may still fall inside it. A
    // copy that is half transparent or more casts none.
    const bool casts = look.castsShadow && look.tint.a > 0.5f && _shadowed.Touches(center, radius);
    if (!seen && !casts) return;

    const Mesh::Triangles& triangles = mesh.GetTriangles();
    // Entries name the copy by the place it is about to take in _added. This holds because the
    // copy is pushed below whenever a pass took a range of it.
    const auto instance = static_cast<std::uint32_t>(_added.size());
    const bool mirrored = determinant < 0;
    bool drawn = false;
    const auto add = [&](Pass pass, std::uint32_t first, std::uint32_t end) {
        if (end <= first) return;
        _entries[static_cast<int>(pass)].push_back({&mesh, first, end - first, mirrored, instance});
        drawn = true;
    };
    if (seen) {
        const auto all = static_cast<std::uint32_t>(triangles.indices.size());
        // A see-through tint moves the whole mesh to the translucent pass. Otherwise the indices
        // split at opaqueEnd, and a side that is empty makes no entry.
        if (look.tint.a < 1) {
            add(Pass::Translucent, 0, all);
        } else {
            add(Pass::Opaque, 0, triangles.opaqueEnd);
            add(Pass::Translucent, triangles.opaqueEnd, all);
        }
    }
    // Dividing by the scale brings the limit into the mesh's own units: texels of 0.05 and a scale
    // of 2 give 0.05 * 3 / 2 = 0.075.
    if (casts) add(Pass::Shadow, 0, triangles.CastersEnd(_shadow.texelSize * SMALLEST_CASTER_IN_TEXELS / scale));
    if (!drawn) return;

    const Vec4 colorScale = look.tint * Vec4(Vec3(1 - look.flash.a), 1);
    // Normals take the inverse transpose, or an uneven scale would tilt them off their faces. The
    // determinant test above makes sure that the inverse exists.
    _added.push_back({toWorld, glm::transpose(glm::inverse(glm::mat3(toWorld))), colorScale,
                      Vec4(Vec3(look.flash) * look.flash.a, look.flash.a), look.glow});
    _grouped = false;
}

const std::vector<DrawList::Instance>& DrawList::Instances() const {
    Group();
    return _instances;
}

const std::vector<DrawList::InstancedDraw>& DrawList::Draws(Pass pass) const {
    Group();
    return _draws[static_cast<int>(pass)];
}

const DrawList::Batch<DrawList::MeshVertex>& DrawList::Merged(Pass pass) const {
    Group();
    return _merged[static_cast<int>(pass)];
}

// Group puts the plain copy last and adds it even to an empty list, so the subtraction cannot
// wrap.
std::uint32_t DrawList::Plain() const {
    Group();
    return static_cast<std::uint32_t>(_instances.size() - 1);
}

// Does on the CPU what instanced draws leave to the GPU: culls faces, moves corners to world space
// and bakes in tint, flash and glow. It reads the copy from _instances, so Group must have placed
// it first.
void DrawList::Merge(Pass pass, const InstancedDraw& draw) const {
    const Mesh& mesh = *draw.mesh;
    const Instance& instance = _instances[draw.firstInstance];
    const Mat4& toWorld = instance.toWorld;
    const Mat4 toLocal = glm::inverse(toWorld);
    const float scale = std::max({glm::length(toWorld[0]), glm::length(toWorld[1]), glm::length(toWorld[2])});
    const bool shadow = pass == Pass::Shadow;
    // Faces that look away from the eye, or towards the sun, are left out; so are shapes out of sight.
    const Vec3 eye = toLocal * Vec4(_view.position, 1);
    // With the eye and the sun in mesh space, each face is tested by its stored normal and only
    // the survivors are transformed. Only the sign of the sun's product counts, so its length does
    // not matter.
    const Vec3 toSun = glm::mat3(toLocal) * _shadow.toSun;
    std::vector<std::int8_t> seen(mesh.Shapes().size(), -1);
    // The owner is the last shape that starts at or before the face: with starts at 0, 10 and 25,
    // face 12 finds 25 and steps back to 10. The first shape must start at face 0, or the step
    // back would wrap. An entry of -1 means untested, so each shape is tested at most once.
    const auto isSeen = [&](std::uint32_t face) {
        const auto shape =
            static_cast<std::size_t>(
                std::ranges::upper_bound(mesh.Shapes(), face, {}, [](const Mesh::Shape& s) { return s.firstFace; }) -
                mesh.Shapes().begin()) -
            1;
        if (seen[shape] < 0) {
            const Mesh::Shape& place = mesh.Shapes()[shape];
            const Vec3 center = toWorld * Vec4(place.center, 1);
            seen[shape] = (shadow ? _shadowed : _seen).Touches(center, place.radius * scale);
        }
        return seen[shape] > 0;
    };
    const Mesh::Triangles& triangles = mesh.GetTriangles();
    Batch<MeshVertex>& batch = _merged[static_cast<int>(pass)];
    for (std::uint32_t first = draw.firstIndex; first < draw.firstIndex + draw.indexCount; first += 3) {
        const std::uint32_t faceIndex = triangles.faceOf[first / 3];
        const Mesh::Face& face = mesh.Faces()[faceIndex];
        if (shadow ? glm::dot(face.normal, toSun) >= 0 : glm::dot(face.normal, eye) <= face.planeOffset) continue;
        if (!isSeen(faceIndex)) continue;
        const Vec3 normal = glm::normalize(instance.normalToWorld * face.normal);
        const float glow = std::max({face.glow, instance.glow, instance.flash.a});
        // A mirrored copy winds its faces the other way.
        const bool mirrored = draw.mirrored;
        // Swapping the last two corners of a mirrored copy gives the whole batch one winding.
        for (const std::uint32_t corner : {0u, mirrored ? 2u : 1u, mirrored ? 1u : 2u}) {
            const Mesh::Corner& point = mesh.Corners()[triangles.indices[first + corner]];
            const Vec4 color = glm::clamp(point.color * instance.tint + Vec4(Vec3(instance.flash), 0), 0.0f, 1.0f);
            batch.vertices.push_back({toWorld * Vec4(point.position, 1), color, Vec4(normal, glow)});
        }
        batch.ClosePolygon(3);
    }
}

// Lays the copies of each draw side by side by counting them, handing out ranges, then placing
// them. Entries A, B, A give counts of 2 and 1, ranges starting at 0 and 2, and places 0, 2, 1. A
// copy that several passes show is stored once for each.
void DrawList::Group() const {
    if (_grouped) return;
    _grouped = true;
    _instances.clear();
    for (Batch<MeshVertex>& batch : _merged) batch.Clear();
    using Key = std::tuple<std::uint64_t, std::uint32_t, std::uint32_t, bool>;
    const auto hash = [](const Key& key) {
        const auto [version, first, count, mirrored] = key;
        return std::hash<std::uint64_t>()(version * 0x9e3779b97f4a7c15u ^ (std::uint64_t(first) << 32 | count) ^
                                          std::uint64_t(mirrored));
    };
    for (int pass = 0; pass < 3; ++pass) {
        // Copies that share a mesh's buffer, a range of it and a winding are one draw, where the first of them was.
        std::unordered_map<Key, std::uint32_t, decltype(hash)> groups(16, hash);
        std::vector<InstancedDraw>& draws = _draws[pass];
        draws.clear();
        std::vector<std::uint32_t> groupOf;
        for (const Entry& entry : _entries[pass]) {
            const Key key{entry.mesh->Version(), entry.firstIndex, entry.indexCount, entry.mirrored};
            const auto [place, isNew] = groups.try_emplace(key, static_cast<std::uint32_t>(draws.size()));
            if (isNew) draws.push_back({entry.mesh, entry.firstIndex, entry.indexCount, entry.mirrored, 0, 0});
            ++draws[place->second].instanceCount;
            groupOf.push_back(place->second);
        }
        auto next = static_cast<std::uint32_t>(_instances.size());
        std::vector<std::uint32_t> filled;
        for (InstancedDraw& draw : draws) {
            draw.firstInstance = next;
            filled.push_back(next);
            next += draw.instanceCount;
        }
        _instances.resize(next);
        for (std::size_t i = 0; i < groupOf.size(); ++i) {
            _instances[filled[groupOf[i]]++] = _added[_entries[pass][i].instance];
        }
        // Merging needs the copies in place and the single draws still listed, so it runs between
        // the placing and the erasing.
        for (const InstancedDraw& draw : draws) {
            if (draw.instanceCount == 1) Merge(static_cast<Pass>(pass), draw);
        }
        std::erase_if(draws, [](const InstancedDraw& draw) { return draw.instanceCount == 1; });
    }
    _instances.push_back({Mat4(1), glm::mat3(1), Vec4(1), Vec4(0), 0});
}

void DrawList::AddQuad(ParticleSprite sprite, const std::array<SpriteCorner, 4>& corners, float glow) {
    for (const auto& [position, place, color] : corners) {
        // Glow lowers only alpha. White at alpha 0.5 becomes (0.5, 0.5, 0.5, 0.5) with no glow,
        // and (0.5, 0.5, 0.5, 0) with full glow, which hides nothing behind it.
        const Vec4 premultiplied = Vec4(Vec3(color), 1 - glow) * color.a;
        _sprites.vertices.push_back({position, SpriteAtlas::Coordinates(sprite, place), PackColor(premultiplied)});
    }
    _sprites.ClosePolygon(4);
}

void DrawList::AddSprite(ParticleSprite sprite, Vec3 center, Vec3 halfRight, Vec3 halfUp, Vec4 color, float glow) {
    // No corner lies farther from the center than the two half sides added up, so this sphere
    // holds the quad however it is turned.
    if (!_seen.Touches(center, glm::length(halfRight) + glm::length(halfUp))) return;
    const auto corner = [&](float x, float y) {
        return SpriteCorner{center + halfRight * x + halfUp * y, {x, y}, color};
    };
    AddQuad(sprite, {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)}, glow);
}
