#pragma once

#include "engine/math/Math.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/VertexBuffer.h"

class DrawList;
struct Atmosphere;

// Turns a draw list into pixels: the shadow map, then solid faces, see-through faces and sprites.
class WorldPainter {
public:
    WorldPainter();

    // Fills a smooth target and resolves it. Leaves depth testing and blending off.
    void Draw(const DrawList& list, const Atmosphere& atmosphere, Vec4 background, const RenderTarget& target);

private:
    void DrawShadowMap(const DrawList& list);
    void DrawSurfaces(const DrawList& list, const Atmosphere& atmosphere);
    void DrawSprites(const DrawList& list);

    Shader _casterShader;
    Shader _surfaceShader;
    Shader _spriteShader;
    VertexBuffer _casters;
    VertexBuffer _surfaces;
    VertexBuffer _sprites;
    RenderTarget _shadowMap;
    Texture _atlas;
};
