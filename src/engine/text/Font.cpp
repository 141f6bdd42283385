/*
 * Measures and draws glyphs with FreeType. Advance reads unscaled metrics and caches them per
 * character, while Rasterize loads a glyph at a pixel size, has Face::Render turn it into coverage
 * and stamps that into a Bitmap. Both share one FreeType face, whose pixel size and loaded glyph
 * change with each Rasterize, so Render must follow the load it is meant for.
 */
#include "engine/text/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "engine/platform/RunScoped.h"

namespace {

// FreeType gives the stroker's radius in 1/64 pixel: an outline of 1.5 becomes 96.
constexpr float SUBPIXELS = 64;

// Adds a glyph's coverage to a bitmap, `down` pixels below its proper place.
void Stamp(Bitmap& target, const FT_BitmapGlyphRec& glyph, int down) {
    const FT_Bitmap& source = glyph.bitmap;
    for (int row = 0; row < static_cast<int>(source.rows); ++row) {
        for (int column = 0; column < static_cast<int>(source.width); ++column) {
            const int x = glyph.left - target.left + column;
            // Tops are measured upwards and rows downwards. With a target top of 12 and a glyph
            // top of 10, the glyph starts at row 2.
            const int y = target.top - glyph.top + row + down;
            if (x < 0 || y < 0 || x >= target.width || y >= target.height) continue;
            Bitmap::Pixel& pixel = target.At(x, y);
            // The maximum keeps overlapping stamps from overflowing or darkening each other. Equal
            // channels make white with premultiplied alpha.
            pixel.fill(std::max(pixel[0], source.buffer[row * source.pitch + column]));
        }
    }
}

}  // namespace

struct Font::Face {
    using Glyph = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

    // The stroker goes before the library it came from; closing the library also closes the face.
    // This runs too when Font's constructor throws, with the handles it did not reach still null.
    ~Face() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    FT_UInt IndexOf(char32_t character) const {
        const FT_UInt index = FT_Get_Char_Index(face, character);
        // Index 0 means that the font lacks the character.
        return index != 0 ? index : FT_Get_Char_Index(face, '?');
    }

    // The loaded glyph as coverage: its body, or with an outline the stroke along its edge.
    Glyph Render(float outline) const {
        FT_Glyph glyph = nullptr;
        // This copies the glyph out of the face's slot, so one load can be rendered twice, with
        // and without an outline.
        if (FT_Get_Glyph(face->glyph, &glyph) != 0) throw std::runtime_error("Cannot read a glyph of the font");
        if (outline > 0) {
            FT_Stroker_Set(stroker, std::lround(outline * SUBPIXELS), FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_Stroke(&glyph, stroker, true);
        }
        const FT_Error error = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
        // Takes ownership before the error check, so that the glyph is freed when this throws.
        Glyph owned(glyph, FT_Done_Glyph);
        if (error != 0) throw std::runtime_error("Cannot draw a glyph of the font");
        return owned;
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    std::unordered_map<char32_t, float> advances;
};

Font& Font::Default() {
    return RunScoped<Font>();
}

Font::Font() : _face(std::make_unique<Face>()) {
    // The order matters: the stroker and the face are both made from the library.
    if (FT_Init_FreeType(&_face->library) != 0 || FT_Stroker_New(_face->library, &_face->stroker) != 0 ||
        FT_New_Face(_face->library, LANTERNFALL_FONT, 0, &_face->face) != 0) {
        throw std::runtime_error("Cannot open the font " LANTERNFALL_FONT);
    }
}

Font::~Font() = default;

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = _face->advances.try_emplace(character);
    if (isNew) {
        FT_Fixed advance = 0;
        FT_Get_Advance(_face->face, _face->IndexOf(character), FT_LOAD_NO_SCALE, &advance);
        // Font units to ems: 1024 in a face of 2048 units per em gives 0.5, whatever pixel size is
        // set.
        entry->second = static_cast<float>(advance) / _face->face->units_per_EM;
    }
    return entry->second;
}

Bitmap Font::Rasterize(char32_t character, int size, float outline, int drop) {
    FT_Set_Pixel_Sizes(_face->face, 0, size);
    // A glyph that cannot be loaded gives an empty bitmap, not an exception.
    if (FT_Load_Glyph(_face->face, _face->IndexOf(character), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    const Face::Glyph edge = _face->Render(outline);
    const auto& outer = *reinterpret_cast<FT_BitmapGlyph>(edge.get());
    // Extra rows for the drop: a glyph 20 rows high with a drop of 3 needs 23, and is stamped four
    // times, at 0 to 3 rows down.
    Bitmap bitmap(static_cast<int>(outer.bitmap.width), static_cast<int>(outer.bitmap.rows) + drop);
    bitmap.left = outer.left;
    bitmap.top = outer.top;
    for (int down = 0; down <= drop; ++down) Stamp(bitmap, outer, down);
    // The stroke covers only a band along the edge, so the body is stamped over it to fill the
    // middle. The temporary glyph lives until Stamp returns.
    if (outline > 0) Stamp(bitmap, *reinterpret_cast<FT_BitmapGlyph>(_face->Render(0).get()), 0);
    return bitmap;
}
