// Turns a draw list into pixels: the shadow map, then solid faces, see-through faces and sprites. Each mesh is sent
// to the GPU once, and kept while it is drawn.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/math/Math.h"
#include "engine/render/draw/DrawList.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/VertexBuffer.h"

struct Atmosphere;

class WorldPainter {
public:
    WorldPainter();
    ~WorldPainter();

    // Fills a smooth target and resolves it. Leaves depth testing and blending off.
    void Draw(const DrawList& list, const Atmosphere& atmosphere, Vec4 background, const RenderTarget& target);

private:
    void DrawShadowMap(const DrawList& list);
    void DrawSurfaces(const DrawList& list, const Atmosphere& atmosphere);
    void DrawSprites(const DrawList& list);
    void DrawMeshes(const DrawList& list, DrawList::Pass pass);

    struct Uploaded;

    Shader _casterShader;
    Shader _surfaceShader;
    Shader _spriteShader;
    InstanceBuffer _instances;
    VertexBuffer _merged;
    VertexBuffer _sprites;
    std::unordered_map<std::uint64_t, std::unique_ptr<Uploaded>> _meshes;  // by the mesh's version
    int _frame = 0;
    RenderTarget _shadowMap;
    Texture _atlas;
};
