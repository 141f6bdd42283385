/*
 * Turns a text or a translated term into characters, arranges them for the size of a rectangle and
 * paints them. Parsed makes the characters anew on each call, ArrangeIn places them, and Arranged
 * keeps the last arrangement for painting, link lookup and bounds to share. Setters that alter the
 * text or its size must go through Changed, which drops that arrangement. Glyph positions count
 * from the rectangle's low corner, so Paint adds rect.min and LinkAt subtracts it.
 */
#include "engine/canvas/Label.h"

#include <algorithm>
#include <optional>
#include <span>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LayoutQueue.h"
#include "engine/canvas/paint/BoxStyle.h"
#include "engine/canvas/paint/Painter.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace {

// Outlined letters stand further apart by this share of the outline, or they would run together.
constexpr float OUTLINE_TRACKING = 0.25f;

// Covers ASCII and the Latin-1 letters, whose capitals also lie 32 codes lower. The division sign
// sits among those letters and is left alone, as are letters beyond that range.
char32_t ToUpper(char32_t code) {
    const bool isLower = (code >= 'a' && code <= 'z') || (code >= U'à' && code <= U'þ' && code != U'÷');
    return isLower ? code - ('a' - 'A') : code;
}

// Dark text stands on a light ground, where the palette's bright colours need deepening to be read.
Color ColorOf(const RichText::Character& character, Color base) {
    if (!character.color) return base;
    const Color own = *character.color;
    // On a dark base a colour of brightness 0.9 is scaled by 0.45 / 0.9 = 0.5, while one at 0.45
    // or below keeps its own. The floor of 0.01 avoids dividing by zero for black.
    const float depth = base.Brightness() < 0.5f ? std::min(0.45f / std::max(own.Brightness(), 0.01f), 1.f) : 1;
    return {own.r * depth, own.g * depth, own.b * depth, own.a * base.a};
}

bool IsFigure(char32_t code) {
    return code >= '0' && code <= '9';
}

// A point or comma between two figures leaves a hole above it that the outlines around them do not reach. On a light
// ground the hole shows as a second point, and "1.5K" reads as "1:5K"; a bar of ink as tall as the figures fills it.
std::optional<Rect> HoleAbove(std::span<const TextLayout::Glyph> glyphs, size_t index) {
    if (index == 0 || index + 1 >= glyphs.size()) return {};
    const TextLayout::Glyph& before = glyphs[index - 1];
    const TextLayout::Glyph& mark = glyphs[index];
    const TextLayout::Glyph& after = glyphs[index + 1];
    const char32_t code = mark.character.code;
    if ((code != '.' && code != ',') || !IsFigure(before.character.code) || !IsFigure(after.character.code)) return {};
    // Neighbours on another line, after a wrap, leave no hole between them.
    if (before.pen.y != mark.pen.y || after.pen.y != mark.pen.y) return {};
    return Rect{mark.pen, {after.pen.x, mark.pen.y + mark.character.size * Font::CAP_HEIGHT}};
}

Rect CellOf(const TextLayout::Glyph& glyph) {
    const float size = glyph.character.size;
    // The pen is at the left end of the baseline, so the cell is centred on half the advance and
    // half the capital height, and its line height reaches above and below the letters.
    return Rect::Around(glyph.pen + Vec2(glyph.advance, size * Font::CAP_HEIGHT) / 2.f,
                        {glyph.advance, size * Font::LINE_HEIGHT});
}

}  // namespace

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", _text)("term", _term)("fontSize", _fontSize)("align", _align)("outline", _outline)("wrap", _wrap)(
        "shrink", _shrink)("upperCase", _upperCase)("fit", _fit)("richText", _isRich)("sprites", _sprites);
}

void Label::OnEnable() {
    // The exchange lets only the first enabling connect, so enabling the label again does not add
    // a second handler.
    if (!std::exchange(_followsLanguage, true)) Localization::OnLanguageChanged().Connect(this, [this] { Changed(); });
    // A missing term is reported even when nothing is drawn.
    if (!_term.empty()) Localization::Translate(_term);
    Changed();
}

std::string Label::Text() const {
    return _term.empty() ? Localization::FillIn(_text, _parameters) : Localization::Translate(_term, _parameters);
}

std::string Label::PlainText() const {
    return Parsed().Plain();
}

void Label::SetText(std::string text) {
    // An equal text is no change only while no term is set; otherwise the term must still be
    // cleared, since Text prefers it.
    if (_term.empty() && text == _text) return;
    _text = std::move(text);
    _term.clear();
    Changed();
}

void Label::SetTerm(std::string term) {
    if (_text.empty() && term == _term) return;
    _term = std::move(term);
    _text.clear();
    if (!_term.empty()) Localization::Translate(_term);
    Changed();
}

void Label::SetParameter(std::string_view name, std::string value) {
    const auto known = std::ranges::find(_parameters, name, &Localization::Parameters::value_type::first);
    if (known == _parameters.end()) {
        _parameters.emplace_back(name, std::move(value));
    } else if (known->second != value) {
        known->second = std::move(value);
    } else {
        return;
    }
    Changed();
}

void Label::SetFontSize(float size) {
    // The exchange stores the new size and returns the old one, so an equal size keeps the
    // arrangement.
    if (std::exchange(_fontSize, size) != size) Changed();
}

void Label::SetRichText(bool isRich) {
    _isRich = isRich;
    Changed();
}

void Label::Changed() {
    // Arranged builds the layout again when it is next needed. A label that fits its content may
    // need another size too, so its object is queued.
    _layout.reset();
    if (_fit != Fit::None) LayoutQueue::Add(*Object());
}

RichText Label::Parsed() const {
    RichText text = _isRich ? RichText::Parse(Text(), _fontSize) : RichText::Verbatim(Text(), _fontSize);
    if (_upperCase) {
        // Done after parsing, so that markup and link ids keep their case.
        for (RichText::Character& character : text.characters) character.code = ToUpper(character.code);
    }
    return text;
}

// The box is the room for the characters, which leaves their outline inside the rectangle.
TextLayout Label::ArrangeIn(Vec2 size, bool shrink) const {
    const Vec2 margin{_outline, 0};
    // Tracking is relative to the font size: an outline of 4 at size 40 gives 4 / 40 * 0.25 =
    // 0.025.
    const float tracking = _outline / std::max(_fontSize, 1.f) * OUTLINE_TRACKING;
    TextLayout layout = TextLayout::Arrange(Parsed(), {size - 2.f * margin, _align.share, _wrap, shrink, tracking});
    for (TextLayout::Glyph& glyph : layout.glyphs) glyph.pen += margin;
    // An empty text keeps the size it was given, without room for an outline that nobody sees.
    if (!layout.glyphs.empty()) layout.size += 2.f * margin;
    return layout;
}

const TextLayout& Label::Arranged(Vec2 size) {
    // The returned reference holds until the text changes or another size is asked for.
    if (!_layout || size != _layoutSize) _layout = std::make_shared<TextLayout>(ArrangeIn(size, _shrink));
    _layoutSize = size;
    return *_layout;
}

float Label::Measure(int axis) {
    constexpr float ENDLESS = 1e6f;
    // Rounding up keeps rounding errors from wrapping or shrinking the text in the size made for it.
    return std::ceil(ArrangeIn({axis == 0 ? ENDLESS : GetRectTransform()->Width(), 0}, false).size[axis] + 0.1f);
}

std::optional<std::string> Label::LinkAt(Vec2 screenPosition) {
    const Rect rect = GetRectTransform()->LocalRect();
    const Vec2 point = GetRectTransform()->ScreenToLocal(screenPosition) - rect.min;
    for (const TextLayout::Glyph& glyph : Arranged(rect.Size()).glyphs) {
        const int link = glyph.character.link;
        // A glyph holds only an index into the links, so the text is parsed again to get the id.
        // The indices agree because a change of text drops the arrangement.
        if (link != RichText::NONE && CellOf(glyph).Contains(point)) return Parsed().links[link];
    }
    return {};
}

Rect Label::TextBounds() {
    const Rect rect = GetRectTransform()->LocalRect();
    const Vec2 size = Arranged(rect.Size()).size;
    // The space left over is shared out by the alignment: with 40 units spare and a share of 0.5,
    // the text starts 20 in.
    const Vec2 corner = rect.min + (rect.Size() - size) * _align.share;
    return {corner, corner + size};
}

void Label::Paint(Painter& painter, const Rect& rect) {
    const TextLayout& layout = Arranged(rect.Size());
    if (_outline > 0) {
        Color ink = OutlineColor();
        // Outlines overlap each other and the letters, so they would outlast a fade.
        ink.a *= Alpha() * Alpha() * painter.state.alpha;
        for (size_t index = 0; index < layout.glyphs.size(); ++index) {
            if (const std::optional<Rect> hole = HoleAbove(layout.glyphs, index)) {
                painter.DrawBox({}, {rect.min + hole->min, rect.min + hole->max}, ink, ink);
            }
        }
        // All outlines come before any letter, or the outline of one letter would cover its
        // neighbour.
        for (const auto& [character, pen, advance] : layout.glyphs) {
            if (character.sprite != RichText::NONE) continue;
            // The outline grows with the root of the size: a character of size 10 in a label of
            // size 40 gets half the outline, not a quarter.
            const float width = _outline * std::sqrt(character.size / _fontSize);
            painter.DrawGlyph(character.code, character.size, rect.min + pen, ink, width);
        }
    }
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        const RichText::Character& character = glyph.character;
        if (character.sprite == RichText::NONE) {
            painter.DrawGlyph(character.code, character.size, rect.min + glyph.pen, ColorOf(character, GetColor()));
        } else if (character.sprite < std::ssize(_sprites) && _sprites[character.sprite]) {
            const Vec2 size(character.size * TextLayout::SPRITE_SIZE);
            painter.DrawSprite(_sprites[character.sprite], Rect::Around(rect.min + CellOf(glyph).Center(), size),
                               {1, 1, 1, Alpha()});
        }
    }
}
