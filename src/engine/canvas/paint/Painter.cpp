/*
 * Queues quads and draws them in batches that share one texture. A sprite, box or glyph first gets
 * its picture from the atlas, which is rasterised if it is not there yet. Look packs colour and
 * Mode into a vertex, AddSlices splits the picture into quads, and AddQuad moves them to pixels,
 * cuts them and appends the triangles. Flush sends the queue to GL, and must run before the
 * texture changes or the atlas is cleared. Draw calls belong between Begin and End.
 */
#include "engine/canvas/paint/Painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "engine/canvas/Sprite.h"
#include "engine/canvas/paint/BoxStyle.h"
#include "engine/text/Font.h"

namespace {

// Every Mode is a linear map from the texel to the pixel, so the fragment shader has no branch.
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 outline;
uniform vec2 screenSize;
uniform vec2 atlasSize;
out vec2 uv;
flat out vec3 red, green, blue;
flat out vec4 alpha;

void main() {
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
    uv = texel / atlasSize;
    int mode = int(outline.a * 255.0 + 0.5);
    alpha = vec4(0.0, 0.0, 0.0, color.a);
    if (mode == 0) {
        red = vec3(color.r, 0.0, 0.0);
        green = vec3(0.0, color.g, 0.0);
        blue = vec3(0.0, 0.0, color.b);
    } else if (mode == 1) {
        vec3 grey = color.rgb * vec3(0.93, 0.97, 1.1);
        red = 0.3 * grey;
        green = 0.55 * grey;
        blue = 0.15 * grey;
    } else if (mode == 2) {
        // A shade is richer as well as darker, and a pale colour needs the most of that not to turn muddy.
        float value = max(max(color.r, color.g), max(color.b, 0.01));
        vec3 hue = max(color.rgb / value, 0.001);
        float paleness = min(min(hue.r, hue.g), hue.b);
        vec3 shade = pow(hue, vec3(1.5 + 2.0 * paleness * paleness)) * value * (0.8 + 0.1 * paleness);
        red = color.rgb - shade;
        green = outline.rgb - shade;
        blue = 1.0 - shade;
        alpha.rgb = shade * color.a;
    } else {
        red = green = blue = vec3(0.0);
        alpha = vec4(color.aaa, 0.0);
    }
    red *= color.a;
    green *= color.a;
    blue *= color.a;
})";

// The result is premultiplied. For Light only the red, green and blue of alpha are set, so the
// pixel's own alpha is 0 and the blending adds it to what is there.
constexpr const char* FRAGMENT_SHADER = R"(
uniform sampler2D atlas;
in vec2 uv;
flat in vec3 red, green, blue;
flat in vec4 alpha;
out vec4 pixel;

void main() {
    vec4 texel = texture(atlas, uv);
    pixel = vec4(red * texel.r + green * texel.g + blue * texel.b, 0.0) + alpha * texel.a;
})";

// Comes first in each atlas key, so that a sprite and a glyph with equal numbers never share a
// picture.
enum PictureKind { SPRITE, BOX, GLYPH };

constexpr float LARGEST_PICTURE = 2040;
constexpr float LARGEST_GLYPH = 400;
// The part of its width by which an outline is thicker under a glyph.
constexpr float OUTLINE_DROP = 0.6f;

// Rounds to the nearest whole number from 1 to `most`: 0.3 gives 1, 2.6 gives 3. Limiting comes
// before the cast, so a huge value cannot overflow the int.
int WholePixels(float pixels, float most = LARGEST_PICTURE) {
    return pixels >= 1 ? static_cast<int>(std::min(pixels, most) + 0.5f) : 1;
}

glm::u8vec4 Bytes(glm::vec4 value) {
    return {glm::clamp(value, 0.f, 1.f) * 255.f + 0.5f};
}

}  // namespace

// The attributes must stand in the order of the shader's locations, 0 to 3.
Painter::Painter()
    : _shader(VERTEX_SHADER, FRAGMENT_SHADER),
      _buffer(sizeof(Vertex), {{VertexAttribute::Type::Float, 2, offsetof(Vertex, position)},
                               {VertexAttribute::Type::Float, 2, offsetof(Vertex, uv)},
                               {VertexAttribute::Type::Byte, 4, offsetof(Vertex, color)},
                               {VertexAttribute::Type::Byte, 4, offsetof(Vertex, outline)}}) {}

// Resets the state but not the cuts, which are left to Scope.
void Painter::Begin(Vec2 screenSize, float pixelsPerUnit) {
    _pixelsPerUnit = pixelsPerUnit;
    state = {};
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _shader.Use();
    _shader.Set("screenSize", screenSize);
}

void Painter::End() {
    Flush();
    _atlas.EndFrame();
}

// In draw coordinates the line gives dot(inward, p - point). Multiplied by the inverse from the
// right, it gives the same value for the pixel that p lands on, so later changes of the state do
// not move the cut. At a scale of 2, x >= 10 is (1, 0, -10) and becomes (0.5, 0, -10), which is
// zero at pixel 20. toPixels must be invertible.
void Painter::Cut(Vec2 point, Vec2 inward) {
    _cuts.push_back(Vec3(inward, -glm::dot(inward, point)) * glm::inverse(state.toPixels));
}

void Painter::CutTo(const Rect& rect) {
    Cut(rect.min, {1, 0});
    Cut(rect.min, {0, 1});
    Cut(rect.max, {-1, 0});
    Cut(rect.max, {0, -1});
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color tint) {
    const Vec2 native = sprite.Size();
    const Vec2 stretch = rect.Size() / native;
    // The more stretched axis decides: a 100x50 sprite drawn at 200x50 is rasterised 200 long.
    const float longestSide = std::max(native.x, native.y) * std::max(stretch.x, stretch.y);
    // Only the corner is snapped. Snapping both ends would make a moving sprite grow and shrink by
    // a pixel.
    const Vec2 corner = Snapped(rect.min);
    AddSlices(SpritePicture(sprite, longestSide), {corner, corner + rect.Size()}, {}, 0,
              Look(state.isGrey ? Mode::Grey : Mode::Tinted, tint));
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, glm::vec4 border, Color tint) {
    const Vec2 native = sprite.Size();
    const Atlas::Region& region = SpritePicture(sprite, std::max(native.x, native.y));
    const float texelsPerUnit = region.size.x / native.x;
    // Borders that would overlap give way.
    const Vec2 room = rect.Size() / glm::max(Vec2(border.x + border.z, border.y + border.w), 1.f);
    // Borders go in as texels, and this factor turns them back into units. Two borders of 10 in a
    // width of 10 leave room for 0.5, so each shrinks to 5.
    AddSlices(region, {Snapped(rect.min), Snapped(rect.max)}, border * texelsPerUnit,
              std::min({1.f, room.x, room.y}) / texelsPerUnit, Look(state.isGrey ? Mode::Grey : Mode::Tinted, tint));
}

// Flushes before, because the queue belongs to the former texture, and after, so that the texture
// is used only during this call. Rows run from the bottom up, so v is not flipped as in AddSlices.
// Grey has no effect here.
void Painter::DrawTexture(const Texture& texture, const Rect& rect, Color tint) {
    Flush();
    _texture = &texture;
    AddQuad(rect.min, rect.max, {0, 0}, {texture.Width(), texture.Height()}, Look(Mode::Tinted, tint));
    Flush();
}

void Painter::DrawBox(const BoxStyle& style, const Rect& rect, Color fill, Color outline) {
    Rect drawn{Snapped(rect.min), Snapped(rect.max)};
    // Snapping can bring both edges of a thin box to the same place.
    if (drawn.Size().x <= 0 || drawn.Size().y <= 0) return;
    const float resolution = Resolution();
    const int fullWidth = WholePixels(drawn.Size().x * resolution);
    const int fullHeight = WholePixels(drawn.Size().y * resolution);
    const BoxStyle box = style.InPixels(resolution, fullWidth, fullHeight);
    // A box larger than its corners need gets the smallest picture, whose middle AddSlices
    // stretches, so boxes of many sizes share it.
    const int width = std::min(fullWidth, box.SmallestWidth());
    const int height = std::min(fullHeight, box.SmallestHeight());

    // Keys hold whole numbers, so lengths count in sixteenths of a pixel: 2.5 becomes 40.
    const auto part = [](float value) { return static_cast<int>(value * 16); };
    // The colours are not in the key, because the shader mixes them in and one picture serves them
    // all.
    const Atlas::Region& region = Picture({BOX, width, height, part(box.radius), part(box.outline), part(box.bevel),
                                           part(box.inset), part(box.gloss), part(box.shadow), box.flatBottom},
                                          [&] { return box.Rasterize(width, height); });
    // Leaves one texel to stretch: a picture 41 wide has borders of 20. An axis at full size needs
    // no slices unless the other border on it is set.
    const float side = width < fullWidth ? region.size.x / 2 - 0.5f : 0;
    const float top = height < fullHeight ? static_cast<float>(height) / 2 - 0.5f : 0;
    // Dark fills stay darker than bright ones: a brightness of 0.225 gives half of _grey, 0.45 and
    // above all of it.
    if (state.isGrey) fill = (_grey * std::min(fill.Brightness() / 0.45f, 1.f)).WithAlpha(fill.a);
    // The shadow hangs below the box, so the rectangle grows downwards and the bottom slice with
    // it.
    drawn.min.y -= box.shadow / resolution;
    AddSlices(region, drawn, {side, top > 0 ? top + box.shadow : 0, side, top}, 1 / resolution,
              Look(Mode::Shares, fill, outline));
}

void Painter::DrawGlyph(char32_t character, float size, Vec2 pen, Color color, float outline) {
    const int pixels = WholePixels(size * Resolution(), LARGEST_GLYPH);
    // Taken from the rounded pixel count, so the glyph keeps its exact size even where the picture
    // is smaller than asked for.
    const float unitsPerTexel = size / static_cast<float>(pixels);
    // Outlines go in half pixels, at least one. At 0.5 units to the texel an outline of 1.5 gives
    // 6, so it is 3 pixels wide with a drop of 2.
    const int halfPixels = outline > 0 ? WholePixels(2 * outline / unitsPerTexel) : 0;
    const Atlas::Region& region = Picture({GLYPH, static_cast<int>(character), pixels, halfPixels}, [&] {
        const float width = static_cast<float>(halfPixels) / 2;
        return Font::Default().Rasterize(character, pixels, width, static_cast<int>(width * OUTLINE_DROP + 0.5f));
    });
    // Only the baseline is snapped: whole-pixel steps along it would space small text unevenly.
    const Vec2 topLeft = Vec2(pen.x, Snapped(pen).y) + region.bearing * unitsPerTexel;
    const Vec2 extent = region.size * unitsPerTexel;
    AddSlices(region, {topLeft - Vec2(0, extent.y), topLeft + Vec2(extent.x, 0)}, {}, 0, Look(Mode::Tinted, color));
}

// The reference holds until the atlas is next cleared, so use it before asking for another
// picture. A picture must fit into an empty atlas, as the second Add is not checked.
template <class Rasterize>
const Atlas::Region& Painter::Picture(const Atlas::Key& key, Rasterize rasterize) {
    if (const Atlas::Region* known = _atlas.Find(key)) return *known;
    const Bitmap bitmap = rasterize();
    if (const Atlas::Region* added = _atlas.Add(key, bitmap)) return *added;
    // The queued triangles still point at the old pictures, so they have to be drawn before the
    // atlas is cleared.
    Flush();
    _atlas.Clear();
    return *_atlas.Add(key, bitmap);
}

const Atlas::Region& Painter::SpritePicture(const Sprite& sprite, float longestSide) {
    // Coarser steps for larger pictures, so that one whose size is animated is not rasterised every frame.
    const int wanted = WholePixels(longestSide * Resolution());
    const int step = wanted <= 128 ? 1 : wanted <= 512 ? 8 : 32;
    // Rounds up to a whole step: 130 becomes 136, 600 becomes 608, and the limit of 2040 becomes
    // 2048.
    const int pixels = (wanted + step - 1) / step * step;
    return Picture({SPRITE, sprite.Id(), pixels}, [&] { return sprite.Rasterize(pixels); });
}

// The columns are the images of the two unit vectors, so their lengths give the scale whatever the
// turn. An unscaled object has 1.
float Painter::Magnification() const {
    return std::max(glm::length(Vec2(state.toPixels[0])), glm::length(Vec2(state.toPixels[1]))) / _pixelsPerUnit;
}

// Texels to the unit. It goes in steps, so that a squash or a pulse reuses the pictures of the object at rest.
float Painter::Resolution() const {
    const float magnification = Magnification();
    if (magnification < 0.55f) return _pixelsPerUnit / 2;
    if (magnification < 1.2f) return _pixelsPerUnit;
    // Goes up in halves, but lets a picture be enlarged a little first: 1.3 gives 1.5, 1.7 gives
    // 2, and from 4 on it stays at 4.
    return _pixelsPerUnit * std::min(std::ceil(magnification * 2 - 0.2f) / 2, 4.f);
}

// The nearest corner of a pixel, unless the object is turned or scaled.
Vec2 Painter::Snapped(Vec2 point) const {
    const glm::mat3& m = state.toPixels;
    constexpr float SLACK = 1e-4f;
    // A turn shortens the diagonal of the matrix, so this catches it as well as a scale.
    if (std::abs(m[0].x - _pixelsPerUnit) > SLACK || std::abs(m[1].y - _pixelsPerUnit) > SLACK) return point;
    const Vec2 origin(m[2]);
    // Rounds in pixels and maps back. With 2 pixels to the unit and an origin of 0.25, 3.1 lands
    // on 6.45, goes to 6 and returns 2.875. The extra 0.001 keeps a half that came out slightly
    // low from flickering between two pixels.
    return (glm::floor(point * _pixelsPerUnit + origin + 0.501f) - origin) / _pixelsPerUnit;
}

// Position and uv stay empty until AddQuad fills them in for each corner. asLight overrides the
// mode asked for.
Painter::Vertex Painter::Look(Mode mode, Color color, Color outline) const {
    glm::u8vec4 outlineAndMode = Bytes({outline.r, outline.g, outline.b, 0});
    outlineAndMode.a = static_cast<uint8_t>(state.asLight ? Mode::Light : mode);
    return {{}, {}, Bytes({color.r, color.g, color.b, color.a * state.alpha}), outlineAndMode};
}

void Painter::AddSlices(const Atlas::Region& region, const Rect& rect, glm::vec4 border, float unitsPerTexel,
                        Vertex look) {
    // Returns before the texture is compared, so that something invisible does not break up a
    // batch.
    if (look.color.a == 0 || region.size.x == 0 || region.size.y == 0) return;
    // Flush binds _texture, so it has to run before the new one is stored.
    if (region.texture != _texture) Flush();
    _texture = region.texture;

    // Where the slices begin and end along each axis. The outer ones take in half of the clear border, which
    // smooths the edges of whatever is turned or lies between pixels.
    struct Stops {
        int slices;
        float at[4];
        float texel[4];
    } stops[2];
    for (int axis = 0; axis < 2; ++axis) {
        const float low = rect.min[axis], high = rect.max[axis], size = region.size[axis];
        const float first = border[axis], last = border[axis + 2];
        if (first + last > 0) {
            const float fringe = unitsPerTexel / 2;
            // A picture of 41 texels with borders of 20 has texel stops at -0.5, 20, 21 and 41.5.
            // Drawn from 0 to 100 at one unit to the texel, they lie at -0.5, 20, 80 and 100.5.
            stops[axis] = {3,
                           {low - fringe, low + first * unitsPerTexel, high - last * unitsPerTexel, high + fringe},
                           {-0.5f, first, size - last, size + 0.5f}};
        } else {
            const float fringe = (high - low) / size / 2;
            stops[axis] = {1, {low - fringe, high + fringe}, {-0.5f, size + 0.5f}};
        }
    }
    const auto at = [&](int x, int y) { return Vec2(stops[0].at[x], stops[1].at[y]); };
    const auto uv = [&](int x, int y) {
        // The region counts rows from the top while y points up, so v is flipped.
        return region.topLeft + Vec2(stops[0].texel[x], region.size.y - stops[1].texel[y]);
    };
    for (int y = 0; y < stops[1].slices; ++y) {
        for (int x = 0; x < stops[0].slices; ++x) AddQuad(at(x, y), at(x + 1, y + 1), uv(x, y), uv(x + 1, y + 1), look);
    }
}

// Transforms and cuts on the CPU, so quads with different states and masks still fit in one draw
// call.
void Painter::AddQuad(Vec2 min, Vec2 max, Vec2 uvAtMin, Vec2 uvAtMax, Vertex look) {
    _polygon.clear();
    for (const glm::bvec2 corner : {glm::bvec2(0, 0), {1, 0}, {1, 1}, {0, 1}}) {
        look.position = state.toPixels * Vec3(glm::mix(min, max, corner), 1);
        look.uv = glm::mix(uvAtMin, uvAtMax, corner);
        _polygon.push_back(look);
    }
    for (const Vec3 line : _cuts) CutPolygon(line);

    const auto first = static_cast<uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), _polygon.begin(), _polygon.end());
    // A fan around the first corner: four corners give 0, 1, 2 and 0, 2, 3. Cutting by lines keeps
    // the polygon convex, which the fan relies on. If nothing is left, nothing is added.
    for (uint32_t i = 2; i < _polygon.size(); ++i) _indices.insert(_indices.end(), {first, first + i - 1, first + i});
}

// Walks the edges, keeps the corners on the inner side and adds a corner wherever an edge crosses
// the line. With distances of 3 and -1 the crossing lies 3/4 of the way along.
void Painter::CutPolygon(Vec3 line) {
    _kept.clear();
    for (size_t i = 0; i < _polygon.size(); ++i) {
        const Vertex& from = _polygon[i];
        const Vertex& to = _polygon[(i + 1) % _polygon.size()];
        const float before = glm::dot(line, Vec3(from.position, 1));
        const float after = glm::dot(line, Vec3(to.position, 1));
        if (before >= 0) _kept.push_back(from);
        // Past this point the ends lie on different sides, so the division below cannot be by
        // zero.
        if ((before >= 0) == (after >= 0)) continue;
        Vertex& crossing = _kept.emplace_back(from);
        crossing.position = glm::mix(from.position, to.position, before / (before - after));
        crossing.uv = glm::mix(from.uv, to.uv, before / (before - after));
    }
    _polygon.swap(_kept);
}

void Painter::Flush() {
    // _texture may still be null here, but never once something is queued.
    if (!_indices.empty()) {
        _texture->Bind();
        _shader.Set("atlasSize", Vec2(_texture->Width(), _texture->Height()));
        _buffer.Upload(_vertices, _indices);
        _buffer.Draw();
    }
    _vertices.clear();
    _indices.clear();
}
