// All that one view shows. Meshes are gathered as copies: each pass draws all copies of one mesh in one call, and
// the GPU drops the faces that look away from the eye (or, for shadows, towards the sun). A mesh shown only once (the
// scenery, a boss) is merged instead, in world space, with the meshes of its pass that are shown once: there the
// faces that look away are dropped here. Sprites are gathered in world space into one batch.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/draw/SpriteAtlas.h"
#include "engine/render/draw/SunShadow.h"
#include "engine/render/draw/View.h"

class Mesh;

// What sets one use of a mesh apart from the others.
struct MeshLook {
    Vec4 tint{1};
    Vec4 flash{0};  // an unlit colour laid over the mesh; alpha is its strength
    float glow = 0;
    bool castsShadow = true;
};

class DrawList {
public:
    // One copy of a mesh.
    struct Instance {
        Mat4 toWorld;
        glm::mat3 normalToWorld;
        Vec4 tint;   // multiplies the mesh's colours, less the flash's share
        Vec4 flash;  // its colour already weighed by its amount, which is the alpha
        float glow;
    };
    // A range of a mesh's triangles, drawn for a range of the copies in one call.
    struct InstancedDraw {
        const Mesh* mesh;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
        bool mirrored;  // turned inside out, so that its front faces wind the other way
        std::uint32_t firstInstance;
        std::uint32_t instanceCount;
    };
    enum class Pass { Shadow, Opaque, Translucent };

    template <class Vertex>
    struct Batch {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;

        // Makes a convex polygon of the last `count` vertices.
        void ClosePolygon(std::uint32_t count) {
            const auto first = static_cast<std::uint32_t>(vertices.size()) - count;
            for (std::uint32_t corner = 2; corner < count; ++corner) {
                indices.push_back(first);
                indices.push_back(first + corner - 1);
                indices.push_back(first + corner);
            }
        }
        void Clear() {
            vertices.clear();
            indices.clear();
        }
    };
    // A corner of a mesh as the GPU keeps it, with its face's normal.
    struct MeshVertex {
        Vec3 position;
        Vec4 color;
        Vec4 normalAndGlow;
    };
    struct SpriteVertex {
        Vec3 position;
        Vec2 coordinates;
        std::uint32_t color;  // premultiplied, so that covering and glowing sprites share a batch
    };
    struct SpriteCorner {
        Vec3 position;
        Vec2 place;  // -1 to 1 across the sprite
        Vec4 color;
    };

    // Empties the list, keeping its memory.
    void Begin(const View& view, Vec3 sunDirection);

    void AddMesh(const Mesh& mesh, const Mat4& toWorld, const MeshLook& look);
    // `glow` runs from covering what is behind (0) to adding light to it (1).
    void AddQuad(ParticleSprite sprite, const std::array<SpriteCorner, 4>& corners, float glow);
    void AddSprite(ParticleSprite sprite, Vec3 center, Vec3 halfRight, Vec3 halfUp, Vec4 color, float glow);

    const View& GetView() const { return _view; }
    const SunShadow& Shadow() const { return _shadow; }
    const Batch<SpriteVertex>& Sprites() const { return _sprites; }
    // The copies of every pass, each pass's draws reading a range of them. Copies of one mesh are drawn in the order
    // they were added, and meshes in the order they first appeared.
    const std::vector<Instance>& Instances() const;
    const std::vector<InstancedDraw>& Draws(Pass pass) const;
    // What the pass draws of the meshes shown once, before its instanced draws; drawn as the copy `Plain()`.
    const Batch<MeshVertex>& Merged(Pass pass) const;
    std::uint32_t Plain() const;

private:
    struct Entry {
        const Mesh* mesh;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
        bool mirrored;
        std::uint32_t instance;  // in _added
    };

    void Group() const;
    void Merge(Pass pass, const InstancedDraw& draw) const;

    View _view;
    SunShadow _shadow{_view, Vec3(0, 1, 0)};
    Frustum _seen{_view.WorldToClip()};
    Frustum _shadowed{_shadow.worldToClip};
    std::vector<Instance> _added;
    std::array<std::vector<Entry>, 3> _entries;
    Batch<SpriteVertex> _sprites;
    // Made from the entries when first asked for.
    mutable bool _grouped = false;
    mutable std::vector<Instance> _instances;
    mutable std::array<std::vector<InstancedDraw>, 3> _draws;
    mutable std::array<Batch<MeshVertex>, 3> _merged;
};
