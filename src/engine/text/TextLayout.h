// Breaks rich text into lines and places its characters in a box.
#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/text/RichText.h"

struct TextLayout {
    // An inline sprite is a square of this many ems.
    static constexpr float SPRITE_SIZE = 1.15f;

    struct Options {
        Vec2 box{0};
        // (0, 0) is bottom left, (1, 1) top right.
        Vec2 alignment{0.5f};
        bool wrap = true;
        bool shrink = true;
        // Ems added between characters.
        float tracking = 0;
    };

    struct Glyph {
        // With its size after shrinking.
        RichText::Character character;
        // On the baseline, from the box's bottom left corner.
        Vec2 pen{0};
        float advance = 0;
    };

    static TextLayout Arrange(const RichText& text, const Options& options);

    std::vector<Glyph> glyphs;
    Vec2 size{0};
    // Below 1 when the text was shrunk to fit.
    float scale = 1;
};
