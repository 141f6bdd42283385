// The game's one typeface: glyph metrics for layout, and glyph pictures for drawing. Metrics are in ems.
#pragma once

#include <memory>

#include "engine/text/Bitmap.h"

class Font {
public:
    static constexpr float CAP_HEIGHT = 0.66f;
    static constexpr float LINE_HEIGHT = 1.1f;

    static Font& Default();
    Font();
    ~Font();

    float Advance(char32_t character);
    // A white glyph, `size` pixels to the em. With an outline it is that much fatter all round, and its
    // underside is thickened by a further `drop` pixels.
    Bitmap Rasterize(char32_t character, int size, float outline = 0, int drop = 0);

private:
    struct Face;
    std::unique_ptr<Face> _face;
};
