// Flat, coloured faces that move as one, grouped by shape so that whole shapes can be left out of a frame.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Bounds.h"

struct Solid;

// A colour with opacity, and how much it shines by itself.
struct Paint {
    Vec4 color{1};
    float glow = 0;

    // The gradient through `paints` at `t`, from 0 to 1.
    static Paint Along(const std::vector<Paint>& paints, float t);
};

// How the faces of a shape are coloured.
struct Coat {
    std::vector<Paint> paints{Paint{}};  // a gradient along the shape, or its stripes
    bool striped = false;
    std::optional<Paint> top;  // for the faces that look up
    float variation = 0;       // of brightness, from face to face
    bool castsShadow = true;
};

class Mesh {
public:
    struct Corner {
        Vec3 position;
        Vec4 color;
    };
    struct Face {
        Vec3 normal;
        float planeOffset;  // dot(normal, any corner)
        std::uint32_t firstCorner;
        std::uint32_t cornerCount;
        float glow;
        bool translucent;
    };
    struct Shape {
        Vec3 center;
        float radius;
        std::uint32_t firstFace;
        std::uint32_t faceCount;
        bool castsShadow;
    };

    // The triangles of all faces as indices of corners, laid out so that each pass draws one range of them.
    struct Triangles {
        // Shapes that cast a shadow, from the largest down: the larger ones alone are a range too.
        struct Casters {
            float radius;
            std::uint32_t end;
        };
        std::vector<std::uint32_t> indices;
        std::vector<std::uint32_t> faceOf;  // for each triangle
        std::uint32_t opaqueEnd = 0;        // solid faces come first, and see-through ones follow in the order written
        std::vector<Casters> casters;

        // The end of the solid faces of the shapes no smaller than `radius`.
        std::uint32_t CastersEnd(float radius) const;
    };

    void Add(const Solid& solid, const Mat4& placement, const Coat& coat);

    const std::vector<Corner>& Corners() const { return _corners; }
    const std::vector<Face>& Faces() const { return _faces; }
    const std::vector<Shape>& Shapes() const { return _shapes; }
    bool IsEmpty() const { return _faces.empty(); }
    int TriangleCount() const { return static_cast<int>(_corners.size() - 2 * _faces.size()); }
    const Bounds& GetBounds() const { return _bounds; }
    // Made on first use.
    const Triangles& GetTriangles() const;
    // The same for copies that show the same faces, and new whenever faces are added.
    std::uint64_t Version() const { return _version; }

private:
    void AddFace(const Solid& placed, std::span<const int> points, int band, const Coat& coat);

    std::vector<Corner> _corners;
    std::vector<Face> _faces;
    std::vector<Shape> _shapes;
    Bounds _bounds;
    std::uint64_t _version = NextVersion();
    mutable std::shared_ptr<const Triangles> _triangles;

    static std::uint64_t NextVersion();
};
