/*
 * Breaks characters into lines, finds a scale at which they fit the box, and sets a pen position
 * for each glyph. Measuring and breaking work in unscaled units; the scale is applied to the
 * results, and to the glyphs as they are placed. Since a smaller scale leaves room for longer
 * lines, the text is broken afresh for every scale tried.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/text/Font.h"

namespace {

constexpr float SPRITE_MARGIN = 0.1f;
// The search starts from here and returns about this scale even if the text still does not fit.
constexpr float SMALLEST_SCALE = 0.05f;
// Eight halvings narrow the range from 0.95 to about 0.004.
constexpr int FITTING_STEPS = 8;
// A box that was sized to its text must take that text in spite of rounding.
constexpr float TOLERANCE = 0.01f;

// Covers the glyphs from begin up to but not including end. The font size is the largest on the
// line and sets its height.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    float fontSize = 0;
};

struct Block {
    std::vector<Line> lines;
    Vec2 size{0};
};

float AdvanceOf(const RichText::Character& character, float tracking) {
    if (character.code == '\n') return 0;
    // The margin is added on both sides: 1.15 + 0.2 = 1.35 ems, or 54 at size 40.
    if (character.sprite != RichText::NONE) return character.size * (TextLayout::SPRITE_SIZE + 2 * SPRITE_MARGIN);
    return character.size * (Font::Default().Advance(character.code) + tracking);
}

// Lines break at spaces only: a word that is too long overhangs, and shrinking then takes care of it.
Block BreakLines(const std::vector<TextLayout::Glyph>& glyphs, float width) {
    Block block;
    for (size_t next = 0; next < glyphs.size();) {
        // Starting with the first glyph's size gives an empty line a height. `line` ends at the
        // last word accepted, while `longer` runs ahead to try the next one.
        Line line{next, next, 0, glyphs[next].character.size};
        Line longer = line;
        // Goes one past the last glyph, where the end of the text counts as a newline and closes
        // the last word.
        for (size_t i = line.begin; i <= glyphs.size(); ++i) {
            const char32_t code = i < glyphs.size() ? glyphs[i].character.code : '\n';
            if (code == ' ' || code == '\n') {
                const bool endsWord = i > line.begin && glyphs[i - 1].character.code != ' ';
                // With glyphs 1 wide and a width of 5, "aa bb cc" accepts "aa bb" at 5 and breaks
                // when "cc" brings it to 8. `next` still points behind the last space, so "cc"
                // opens the next line. The first word is taken at any width.
                if (endsWord && line.end > line.begin && longer.width > width + TOLERANCE) break;
                longer.end = i;
                // Spaces after the last word thus stay out of the line and its width, and do not
                // disturb the alignment.
                if (endsWord) line = longer;
                next = i + 1;
                if (code == '\n') break;
            }
            longer.width += glyphs[i].advance;
            longer.fontSize = std::max(longer.fontSize, glyphs[i].character.size);
        }
        block.lines.push_back(line);
        block.size = {std::max(block.size.x, line.width), block.size.y + line.fontSize * Font::LINE_HEIGHT};
    }
    return block;
}

Block BreakLines(const std::vector<TextLayout::Glyph>& glyphs, const TextLayout::Options& options, float scale) {
    // Dividing the box stands in for scaling the glyphs: a box 200 wide at scale 0.5 holds 400
    // unscaled.
    return BreakLines(glyphs, options.wrap ? options.box.x / scale : std::numeric_limits<float>::infinity());
}

float LargestScaleThatFits(const std::vector<TextLayout::Glyph>& glyphs, const TextLayout::Options& options) {
    const auto fits = [&](float scale) {
        const Vec2 size = BreakLines(glyphs, options, scale).size * scale;
        return size.x <= options.box.x + TOLERANCE && size.y <= options.box.y + TOLERANCE;
    };
    if (fits(1)) return 1;
    // `low` is the smallest scale or one that was found to fit, so it is the one to return.
    float low = SMALLEST_SCALE;
    float high = 1;
    for (int step = 0; step < FITTING_STEPS; ++step) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

}  // namespace

TextLayout TextLayout::Arrange(const RichText& text, const Options& options) {
    std::vector<Glyph> glyphs;
    glyphs.reserve(text.characters.size());
    for (const RichText::Character& character : text.characters) {
        glyphs.push_back({character, {}, AdvanceOf(character, options.tracking)});
    }

    TextLayout layout;
    layout.scale = options.shrink ? LargestScaleThatFits(glyphs, options) : 1;
    const Block block = BreakLines(glyphs, options, layout.scale);
    layout.size = block.size * layout.scale;

    // The top edge of the text, with y pointing up. In a box 100 high, text 40 high has its top at
    // 70 when centered and at 100 when aligned to the top.
    float top = layout.size.y + (options.box.y - layout.size.y) * options.alignment.y;
    for (const Line& line : block.lines) {
        const float fontSize = line.fontSize * layout.scale;
        // Capitals and digits sit in the middle of their line.
        Vec2 pen{(options.box.x - line.width * layout.scale) * options.alignment.x,
                 top - fontSize * (Font::LINE_HEIGHT + Font::CAP_HEIGHT) / 2};
        // Newlines and the spaces at a break get no glyph, so an index into the glyphs is not an
        // index into the characters of the text.
        for (size_t i = line.begin; i < line.end; ++i) {
            Glyph& glyph = layout.glyphs.emplace_back(glyphs[i]);
            glyph.character.size *= layout.scale;
            glyph.advance *= layout.scale;
            glyph.pen = pen;
            pen.x += glyph.advance;
        }
        top -= fontSize * Font::LINE_HEIGHT;
    }
    return layout;
}
