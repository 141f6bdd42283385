#include "engine/render/draw/WorldPainter.h"

#include <GLES3/gl3.h>

#include "engine/render/Atmosphere.h"
#include "engine/render/Gradient.h"
#include "engine/render/draw/DrawList.h"

namespace {

constexpr std::string_view CASTER_VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
uniform mat4 worldToClip;
void main() { gl_Position = worldToClip * vec4(position, 1); }
)";

constexpr std::string_view CASTER_FRAGMENT_SHADER = "void main() {}";

// Faces are flat, so all lighting is done for each vertex; a pixel only picks between sun and shade, and adds fog.
constexpr std::string_view SURFACE_VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec4 normalAndGlow;
uniform mat4 worldToClip, worldToShadow;
uniform vec3 toSun, toEye, sunColor, skyColor, bounceColor;
uniform vec2 fogRange;
uniform float shadowBias;
out vec4 shaded;
out vec3 sunlight;
out vec4 shadowAndFog;
void main() {
    gl_Position = worldToClip * vec4(position, 1);
    vec3 normal = normalAndGlow.xyz * 2.0 - 1.0;
    float glow = normalAndGlow.w;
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

using Surface = DrawList::SurfaceVertex;
using Billboard = DrawList::SpriteVertex;
using enum VertexAttribute::Type;

template <class Vertex>
void Submit(VertexBuffer& buffer, const DrawList::Batch<Vertex>& batch) {
    buffer.Upload(batch.vertices, batch.indices);
    buffer.Draw();
}

}  // namespace

WorldPainter::WorldPainter()
    : _casterShader(CASTER_VERTEX_SHADER, CASTER_FRAGMENT_SHADER),
      _surfaceShader(SURFACE_VERTEX_SHADER, SURFACE_FRAGMENT_SHADER),
      _spriteShader(SPRITE_VERTEX_SHADER, SPRITE_FRAGMENT_SHADER),
      _casters(sizeof(Vec3), {{Float, 3, 0}}),
      _surfaces(sizeof(Surface), {{Float, 3, offsetof(Surface, position)},
                                  {Byte, 4, offsetof(Surface, color)},
                                  {Byte, 4, offsetof(Surface, normalAndGlow)}}),
      _sprites(sizeof(Billboard), {{Float, 3, offsetof(Billboard, position)},
                                   {Float, 2, offsetof(Billboard, coordinates)},
                                   {Byte, 4, offsetof(Billboard, color)}}),
      _shadowMap(SunShadow::MAP_SIZE, RenderTarget::Kind::Depth),
      _atlas(SpriteAtlas::WIDTH, SpriteAtlas::CELL_SIZE, Texture::Format::Rgba, SpriteAtlas::Paint().data()) {}

void WorldPainter::Draw(const DrawList& list, const Atmosphere& atmosphere, Vec4 background,
                        const RenderTarget& target) {
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    DrawShadowMap(list);

    target.GetViewport().Bind();
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawSurfaces(list, atmosphere);
    DrawSprites(list);

    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    target.Resolve();
}

void WorldPainter::DrawShadowMap(const DrawList& list) {
    _shadowMap.GetViewport().Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    // The border stays clear: everything beyond the map reads it, and is lit.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, SunShadow::MAP_SIZE.x - 2, SunShadow::MAP_SIZE.y - 2);
    _casterShader.Use();
    _casterShader.Set("worldToClip", list.Shadow().worldToClip);
    Submit(_casters, list.Casters());
    glDisable(GL_SCISSOR_TEST);
}

void WorldPainter::DrawSurfaces(const DrawList& list, const Atmosphere& atmosphere) {
    const Shader& shader = _surfaceShader;
    shader.Use();
    shader.Set("worldToClip", list.GetView().WorldToClip());
    shader.Set("worldToShadow", list.Shadow().worldToClip);
    shader.Set("shadowBias", list.Shadow().texelSize * 0.8f);
    shader.Set("toSun", list.Shadow().toSun);
    shader.Set("toEye", -list.GetView().Forward());
    shader.Set("sunColor", Vec3(ToVec4(atmosphere.sunColor)));
    shader.Set("skyColor", Vec3(ToVec4(atmosphere.skyColor)));
    shader.Set("bounceColor", Vec3(ToVec4(atmosphere.bounceColor)));
    shader.Set("fogColor", Vec3(ToVec4(atmosphere.fogColor)));
    shader.Set("fogRange", Vec2(atmosphere.fogStart, std::max(atmosphere.fogEnd, atmosphere.fogStart + 0.01f)));
    _shadowMap.GetTexture().Bind();
    Submit(_surfaces, list.Opaque());

    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Submit(_surfaces, list.Translucent());
}

void WorldPainter::DrawSprites(const DrawList& list) {
    _spriteShader.Use();
    _spriteShader.Set("worldToClip", list.GetView().WorldToClip());
    _atlas.Bind();
    Submit(_sprites, list.Sprites());
}
