/*
 * Draws a DrawList into a target: the shadow map first, then opaque surfaces, translucent ones and
 * sprites. All copies go into one instance buffer, and each mesh draw reads a range of it. A mesh
 * that a pass shows several times keeps its own buffer in _meshes under its version, while merged
 * geometry is uploaded again for each pass. The steps lean on state that earlier ones left set,
 * such as blending and depth writes, so their order matters.
 */
#include "engine/render/draw/WorldPainter.h"

#include <GLES3/gl3.h>

#include "engine/render/Atmosphere.h"
#include "engine/render/Gradient.h"
#include "engine/render/draw/DrawList.h"
#include "engine/render/model/Mesh.h"

namespace {

// The matrix fills locations 3 to 6, one for each column. Merged geometry passes through the same
// shader with the identity matrix of the plain copy.
constexpr std::string_view CASTER_VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 3) in mat4 toWorld;
uniform mat4 worldToClip;
void main() { gl_Position = worldToClip * toWorld * vec4(position, 1); }
)";

// Only depth is wanted, and that is written without any output from here.
constexpr std::string_view CASTER_FRAGMENT_SHADER = "void main() {}";

// Faces are flat, so all lighting is done for each vertex; a pixel only picks between sun and shade, and adds fog.
// A copy's tint scales the mesh's colours and its flash is added on top.
constexpr std::string_view SURFACE_VERTEX_SHADER = R"(
layout(location = 0) in vec3 corner;
layout(location = 1) in vec4 cornerColor;
layout(location = 2) in vec4 faceNormalAndGlow;
layout(location = 3) in mat4 toWorld;
layout(location = 7) in mat3 normalToWorld;
layout(location = 10) in vec4 tint;
layout(location = 11) in vec4 flash;
layout(location = 12) in float ownGlow;
uniform mat4 worldToClip, worldToShadow;
uniform vec3 toSun, toEye, sunColor, skyColor, bounceColor;
uniform vec2 fogRange;
uniform float shadowBias;
out vec4 shaded;
out vec3 sunlight;
out vec4 shadowAndFog;
void main() {
    vec3 position = (toWorld * vec4(corner, 1)).xyz;
    gl_Position = worldToClip * vec4(position, 1);
    vec3 normal = normalize(normalToWorld * faceNormalAndGlow.xyz);
    float glow = max(faceNormalAndGlow.w, max(ownGlow, flash.a));
    vec4 color = clamp(cornerColor * tint + vec4(flash.rgb, 0), 0.0, 1.0);
    float facing = dot(normal, toSun);
    vec3 ambient = mix(bounceColor, skyColor, normal.y * 0.5 + 0.5) * (0.9 + 0.1 * facing + 0.12 * dot(normal, toEye));
    float sheen = pow(max(dot(normal, normalize(toSun + toEye)), 0.0), 14.0) * 0.13;
    // Shade deepens a colour rather than greying it.
    vec3 shade = mix(color.rgb, color.rgb * color.rgb, 0.22) * ambient;
    shaded = vec4(mix(shade, color.rgb, glow), color.a);
    sunlight = ((color.rgb * sunColor - shade) * clamp(facing * 1.3, 0.0, 1.15) + sheen) * (1.0 - glow);
    vec3 shadow = (worldToShadow * vec4(position + normal * shadowBias, 1)).xyz * 0.5 + 0.5;
    shadowAndFog = vec4(shadow, (gl_Position.w - fogRange.x) / (fogRange.y - fogRange.x));
}
)";

// Averages two shadow reads, 0.4 of a texel to either side along the diagonal, to soften the edge.
// Fog is mixed in before the product with alpha, so the pixel comes out premultiplied, as the
// blending in DrawSurfaces expects.
constexpr std::string_view SURFACE_FRAGMENT_SHADER = R"(
uniform highp sampler2DShadow shadowMap;
uniform vec3 fogColor;
in vec4 shaded;
in vec3 sunlight;
in vec4 shadowAndFog;
out vec4 pixel;
void main() {
    vec3 nudge = vec3(0.4, 0.4, 0) / vec3(textureSize(shadowMap, 0), 1);
    float sun = (texture(shadowMap, shadowAndFog.xyz + nudge) + texture(shadowMap, shadowAndFog.xyz - nudge)) * 0.5;
    vec3 lit = shaded.rgb + sunlight * sun;
    pixel = vec4(mix(lit, fogColor, clamp(shadowAndFog.w, 0.0, 1.0)), 1) * shaded.a;
}
)";

constexpr std::string_view SPRITE_VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 coordinates;
layout(location = 2) in vec4 color;
uniform mat4 worldToClip;
out vec2 place;
out vec4 tint;
void main() {
    gl_Position = worldToClip * vec4(position, 1);
    place = coordinates;
    tint = color;
}
)";

// The tint is premultiplied, so coverage has to scale all four channels, while shading touches the
// colour alone. A fully glowing sprite keeps its alpha of 0 and only adds light.
constexpr std::string_view SPRITE_FRAGMENT_SHADER = R"(
uniform sampler2D atlas;
in vec2 place;
in vec4 tint;
out vec4 pixel;
void main() {
    vec4 texel = texture(atlas, place);
    pixel = tint * vec4(texel.rgb, 1) * texel.a;
}
)";

using Billboard = DrawList::SpriteVertex;
using Instance = DrawList::Instance;
using enum VertexAttribute::Type;

using MeshVertex = DrawList::MeshVertex;

// The order has to match locations 0 to 2 of the surface shader. Merged and uploaded meshes share
// this layout, so the same shaders draw both.
const std::initializer_list<VertexAttribute> MESH_VERTEX = {{Float, 3, offsetof(MeshVertex, position)},
                                                            {Float, 4, offsetof(MeshVertex, color)},
                                                            {Float, 4, offsetof(MeshVertex, normalAndGlow)}};

// A painter that has not drawn a mesh for this many frames lets its buffer go.
constexpr int FRAMES_KEPT = 600;

}  // namespace

// One mesh's geometry on the GPU, with the frame that last drew it, by which Draw decides when to
// let it go.
struct WorldPainter::Uploaded {
    VertexBuffer buffer{sizeof(MeshVertex), MESH_VERTEX};
    int lastFrame = 0;

    // Each corner takes the normal and glow of its face. The indices count through the mesh's
    // corners, so the vertices match them only while the faces hold their corners one after
    // another, from the first and without gaps.
    explicit Uploaded(const Mesh& mesh) {
        std::vector<MeshVertex> vertices;
        vertices.reserve(mesh.Corners().size());
        for (const Mesh::Face& face : mesh.Faces()) {
            for (std::uint32_t i = 0; i < face.cornerCount; ++i) {
                const Mesh::Corner& corner = mesh.Corners()[face.firstCorner + i];
                vertices.push_back({corner.position, corner.color, Vec4(face.normal, face.glow)});
            }
        }
        buffer.Upload(vertices, mesh.GetTriangles().indices, VertexBuffer::Use::Once);
    }
};

namespace {

template <class Vertex>
void Submit(VertexBuffer& buffer, const DrawList::Batch<Vertex>& batch) {
    buffer.Upload(batch.vertices, batch.indices);
    buffer.Draw();
}

}  // namespace

// The instance attributes follow locations 3 to 12 of the surface shader: four columns of toWorld,
// three of normalToWorld, then tint, flash and glow. An attribute holds at most four floats, which
// is why the matrices are split. Offsets come from the struct, so its fields may move, but the
// order of this list may not.
WorldPainter::WorldPainter()
    : _casterShader(CASTER_VERTEX_SHADER, CASTER_FRAGMENT_SHADER),
      _surfaceShader(SURFACE_VERTEX_SHADER, SURFACE_FRAGMENT_SHADER),
      _spriteShader(SPRITE_VERTEX_SHADER, SPRITE_FRAGMENT_SHADER),
      _instances(sizeof(Instance), {{Float, 4, offsetof(Instance, toWorld)},
                                    {Float, 4, offsetof(Instance, toWorld) + sizeof(Vec4)},
                                    {Float, 4, offsetof(Instance, toWorld) + 2 * sizeof(Vec4)},
                                    {Float, 4, offsetof(Instance, toWorld) + 3 * sizeof(Vec4)},
                                    {Float, 3, offsetof(Instance, normalToWorld)},
                                    {Float, 3, offsetof(Instance, normalToWorld) + sizeof(Vec3)},
                                    {Float, 3, offsetof(Instance, normalToWorld) + 2 * sizeof(Vec3)},
                                    {Float, 4, offsetof(Instance, tint)},
                                    {Float, 4, offsetof(Instance, flash)},
                                    {Float, 1, offsetof(Instance, glow)}}),
      _merged(sizeof(MeshVertex), MESH_VERTEX),
      _sprites(sizeof(Billboard), {{Float, 3, offsetof(Billboard, position)},
                                   {Float, 2, offsetof(Billboard, coordinates)},
                                   {Byte, 4, offsetof(Billboard, color)}}),
      _shadowMap(SunShadow::MAP_SIZE, RenderTarget::Kind::Depth),
      _atlas(SpriteAtlas::WIDTH, SpriteAtlas::CELL_SIZE, Texture::Format::Rgba, SpriteAtlas::Paint().data()) {}

// Defined here, where Uploaded is complete, because the unique pointers in _meshes need its full
// type to delete it.
WorldPainter::~WorldPainter() = default;

void WorldPainter::Draw(const DrawList& list, const Atmosphere& atmosphere, Vec4 background,
                        const RenderTarget& target) {
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    ++_frame;
    // A mesh last drawn in frame 100 goes in frame 701. If it is shown again later, DrawMeshes
    // uploads it anew.
    std::erase_if(_meshes, [&](const auto& entry) { return _frame - entry.second->lastFrame > FRAMES_KEPT; });
    // One upload serves all three mesh passes. Asking for the copies also groups the list, if
    // nothing has read it yet.
    _instances.Upload(list.Instances());
    DrawShadowMap(list);

    // The shadow map bound a viewport of its own, so the target is bound only after it is done.
    target.GetViewport().Bind();
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawSurfaces(list, atmosphere);
    // Sprites and beams are turned to the eye, whichever way they wind.
    glDisable(GL_CULL_FACE);
    DrawSprites(list);

    // Depth writes went off for the translucent surfaces. Left off, they would make the depth
    // clears of the next frame do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glFrontFace(GL_CCW);
    target.Resolve();
}

void WorldPainter::DrawShadowMap(const DrawList& list) {
    _shadowMap.GetViewport().Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    // The border stays clear: everything beyond the map reads it, and is lit.
    glEnable(GL_SCISSOR_TEST);
    // The clear above ran without the scissor and so reached the border too. Drawing keeps one
    // texel away from each side: columns 1 to 1022 of 1024.
    glScissor(1, 1, SunShadow::MAP_SIZE.x - 2, SunShadow::MAP_SIZE.y - 2);
    _casterShader.Use();
    _casterShader.Set("worldToClip", list.Shadow().worldToClip);
    // Only the far sides of shapes go into the shadow map, so a sunlit face can never shadow itself.
    glCullFace(GL_FRONT);
    DrawMeshes(list, DrawList::Pass::Shadow);
    // The surfaces drawn next need their far sides culled again.
    glCullFace(GL_BACK);
    glDisable(GL_SCISSOR_TEST);
}

void WorldPainter::DrawSurfaces(const DrawList& list, const Atmosphere& atmosphere) {
    const Shader& shader = _surfaceShader;
    shader.Use();
    shader.Set("worldToClip", list.GetView().WorldToClip());
    shader.Set("worldToShadow", list.Shadow().worldToClip);
    // The offset along the normal grows with the texels: texels of 0.05 world units move the
    // lookup by 0.04.
    shader.Set("shadowBias", list.Shadow().texelSize * 0.8f);
    shader.Set("toSun", list.Shadow().toSun);
    // One direction serves all vertices, as if the eye were infinitely far away. It only steers
    // the ambient light and the sheen.
    shader.Set("toEye", -list.GetView().Forward());
    shader.Set("sunColor", Vec3(ToVec4(atmosphere.sunColor)));
    shader.Set("skyColor", Vec3(ToVec4(atmosphere.skyColor)));
    shader.Set("bounceColor", Vec3(ToVec4(atmosphere.bounceColor)));
    shader.Set("fogColor", Vec3(ToVec4(atmosphere.fogColor)));
    // Keeps the shader's division away from zero: a start and end of 50 become 50 and 50.01.
    shader.Set("fogRange", Vec2(atmosphere.fogStart, std::max(atmosphere.fogEnd, atmosphere.fogStart + 0.01f)));
    _shadowMap.GetTexture().Bind();
    DrawMeshes(list, DrawList::Pass::Opaque);

    // Translucent surfaces are hidden by opaque ones but write no depth, so they cut nothing out
    // of each other or of the sprites. Both this and the blending stay set for DrawSprites.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawMeshes(list, DrawList::Pass::Translucent);
}

// The caller picks the shader and the culled side, while the winding is set here for each draw.
// Merged geometry comes first, then the instanced draws in the list's order.
void WorldPainter::DrawMeshes(const DrawList& list, DrawList::Pass pass) {
    const DrawList::Batch<MeshVertex>& merged = list.Merged(pass);
    if (!merged.indices.empty()) {
        // Merge has already turned mirrored copies round, so one winding fits the batch.
        glFrontFace(GL_CW);
        _merged.Upload(merged.vertices, merged.indices);
        _merged.DrawInstances(0, merged.indices.size(), _instances, list.Plain(), 1);
    }
    for (const DrawList::InstancedDraw& draw : list.Draws(pass)) {
        // A version not met before gets an empty pointer here and is uploaded on its first draw.
        // Later frames find it by version, whichever Mesh object carries it.
        std::unique_ptr<Uploaded>& uploaded = _meshes[draw.mesh->Version()];
        if (!uploaded) uploaded = std::make_unique<Uploaded>(*draw.mesh);
        uploaded->lastFrame = _frame;
        // Both projections are left-handed, which turns a face that looks at the eye clockwise on the screen.
        glFrontFace(draw.mirrored ? GL_CCW : GL_CW);
        uploaded->buffer.DrawInstances(draw.firstIndex, draw.indexCount, _instances, draw.firstInstance,
                                       draw.instanceCount);
    }
}

// Counts on the blending and the closed depth mask that DrawSurfaces left, and on Draw having
// turned culling off.
void WorldPainter::DrawSprites(const DrawList& list) {
    _spriteShader.Use();
    _spriteShader.Set("worldToClip", list.GetView().WorldToClip());
    _atlas.Bind();
    Submit(_sprites, list.Sprites());
}
