// A sprite, a rounded box, or a sprite on a box; whole, or filled up to a share. The colour fills the box, or
// tints a sprite that has none.
#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Placement.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/paint/BoxStyle.h"

class Image : public Graphic {
public:
    // The way a fill grows. The round ones start at twelve o'clock.
    enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    void SetSprite(std::string_view path) { _sprite = Sprite::Load(path); }

    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    void Paint(Painter& painter, const Rect& rect) override;

private:
    void Describe(Fields& fields) override;
    bool IsSolid() const override { return _box.has_value(); }
    Rect SpriteRect(const Rect& rect) const;
    void PaintWhole(Painter& painter, const Rect& rect) const;
    void PaintStraightFill(Painter& painter, const Rect& rect) const;
    void PaintRoundFill(Painter& painter, const Rect& rect) const;

    Sprite _sprite;
    bool _keepAspect = true;
    Edges _slice;
    std::optional<BoxStyle> _box;
    FillDirection _fill = FillDirection::Right;
    float _fillAmount = 1;
};

ENUM_NAMES(Image::FillDirection, "right", "left", "up", "down", "clockwise", "anticlockwise");
