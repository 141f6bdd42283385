// Rich text in a rectangle: either a text as it stands, or a term that follows the language. It wraps and then
// shrinks until it fits, so nothing is ever cut off.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Placement.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/layout/ContentSize.h"
#include "engine/text/Localization.h"

struct RichText;
struct TextLayout;

class Label : public Graphic, public ContentSize {
public:
    // As shown: translated and filled in, with its markup.
    std::string Text() const;
    std::string PlainText() const;
    // Each of these replaces the other.
    void SetText(std::string text);
    void SetTerm(std::string term);
    const std::string& Term() const { return _term; }

    // Fills in {NAME}, now and after any change of text, term or language.
    void SetParameter(std::string_view name, std::string value);
    template <class Number>
    requires std::is_integral_v<Number>
    void SetParameter(std::string_view name, Number value) { SetParameter(name, std::to_string(value)); }

    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    // What <sprite index=N> shows.
    void SetSprites(std::vector<Sprite> sprites) { _sprites = std::move(sprites); }
    void SetRichText(bool isRich);

    // The id of the <link> under a screen position.
    std::optional<std::string> LinkAt(Vec2 screenPosition);
    // Where the characters stand in the label's own space, which has its origin at the pivot.
    Rect TextBounds();

    float Measure(int axis) override;
    void Paint(Painter& painter, const Rect& rect) override;

private:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Changed();
    RichText Parsed() const;
    TextLayout ArrangeIn(Vec2 size, bool shrink) const;
    const TextLayout& Arranged(Vec2 size);

    std::string _text;
    std::string _term;
    Localization::Parameters _parameters;
    float _fontSize = 40;
    Alignment _align;
    float _outline = 0;
    bool _wrap = true;
    bool _shrink = true;
    bool _upperCase = false;
    bool _isRich = true;
    std::vector<Sprite> _sprites;

    std::shared_ptr<const TextLayout> _layout;
    Vec2 _layoutSize{0};
    bool _followsLanguage = false;
};
