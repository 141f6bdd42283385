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

// All that one view shows, gathered in world space into four batches of one draw call each. Faces that look away from
// the eye (or, for shadows, towards the sun) are dropped here, which halves what the GPU has to set up.
class DrawList {
public:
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
    struct SurfaceVertex {
        Vec3 position;
        std::uint32_t color;
        std::uint32_t normalAndGlow;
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
    const Batch<SurfaceVertex>& Opaque() const { return _opaque; }
    const Batch<SurfaceVertex>& Translucent() const { return _translucent; }
    const Batch<Vec3>& Casters() const { return _casters; }
    const Batch<SpriteVertex>& Sprites() const { return _sprites; }

private:
    void AddSurfaces(const Mesh& mesh, const Mat4& toWorld, const Mat4& toLocal, float scale, const MeshLook& look);
    void AddCasters(const Mesh& mesh, const Mat4& toWorld, const Mat4& toLocal, float scale);

    View _view;
    SunShadow _shadow{_view, Vec3(0, 1, 0)};
    Frustum _seen{_view.WorldToClip()};
    Frustum _shadowed{_shadow.worldToClip};
    Batch<SurfaceVertex> _opaque;
    Batch<SurfaceVertex> _translucent;
    Batch<Vec3> _casters;
    Batch<SpriteVertex> _sprites;
};
