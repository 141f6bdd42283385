// Turns sprites, boxes and glyphs into triangles and draws them in as few calls as their textures allow.
// Masks and fills cut the triangles themselves, so they cost no draw call. Needs a GL context.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/canvas/paint/Atlas.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/VertexBuffer.h"

class Sprite;
struct BoxStyle;

class Painter {
public:
    // How all that follows is drawn.
    struct State {
        // From the coordinates of the draw calls to pixels, from the bottom left.
        glm::mat3 toPixels{1};
        float alpha = 1;
        // Takes the colour out of sprites and boxes.
        bool isGrey = false;
        // Draws only the shape, as added white light.
        bool asLight = false;
    };

    // Puts the state and the cuts back when it goes out of scope.
    class Scope {
    public:
        explicit Scope(Painter& painter) : _painter(painter), _state(painter.state), _cuts(painter._cuts.size()) {}
        Scope(const Scope&) = delete;
        ~Scope() {
            _painter.state = _state;
            _painter._cuts.resize(_cuts);
        }

    private:
        Painter& _painter;
        State _state;
        size_t _cuts;
    };

    Painter();

    void Begin(Vec2 screenSize, float pixelsPerUnit);
    void End();

    // From now on only what lies on the `inward` side of the line through `point` is drawn.
    void Cut(Vec2 point, Vec2 inward);
    void CutTo(const Rect& rect);

    void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint);
    // Keeps a border of the picture (left, bottom, right, top, in its own units) unstretched.
    void DrawSliced(const Sprite& sprite, const Rect& rect, glm::vec4 border, Color tint);
    // Something that GL has drawn: premultiplied, with its rows from the bottom up.
    void DrawTexture(const Texture& texture, const Rect& rect, Color tint);
    void DrawBox(const BoxStyle& style, const Rect& rect, Color fill, Color outline);
    // With an outline it draws the fattened glyph that goes behind the glyph proper.
    void DrawGlyph(char32_t character, float size, Vec2 pen, Color color, float outline = 0);

    State state;

private:
    enum class Mode : uint8_t { Tinted, Grey, Shares, Light };

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        glm::u8vec4 color;
        // Its alpha is the Mode.
        glm::u8vec4 outline;
    };

    template <class Rasterize>
    const Atlas::Region& Picture(const Atlas::Key& key, Rasterize rasterize);
    const Atlas::Region& SpritePicture(const Sprite& sprite, float longestSide);
    float Magnification() const;
    float Resolution() const;
    Vec2 Snapped(Vec2 point) const;
    Vertex Look(Mode mode, Color color, Color outline = {}) const;
    void AddSlices(const Atlas::Region& region, const Rect& rect, glm::vec4 border, float unitsPerTexel, Vertex look);
    void AddQuad(Vec2 min, Vec2 max, Vec2 uvAtMin, Vec2 uvAtMax, Vertex look);
    void CutPolygon(Vec3 line);
    void Flush();

    Shader _shader;
    VertexBuffer _buffer;
    Atlas _atlas;
    Color _grey = Color::Named("disabled").value_or(Color{});
    float _pixelsPerUnit = 1;
    // Lines in pixels; a point is kept where dot(line, (x, y, 1)) is not negative.
    std::vector<Vec3> _cuts;
    const Texture* _texture = nullptr;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Vertex> _polygon;
    std::vector<Vertex> _kept;
};
