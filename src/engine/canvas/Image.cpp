/*
 * Paints a box, a sprite or both, in full or up to the fill amount. Paint picks one of three ways
 * by amount and direction, and the two partial ones set cuts on the painter and then call
 * PaintWhole, so a partial image is drawn by the same code as a full one.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/paint/Painter.h"

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", _sprite)("keepAspect", _keepAspect)("slice", _slice)("box", _box)("fill", _fill)("fillAmount",
                                                                                                      _fillAmount);
}

void Image::SetFillAmount(float amount) {
    // NaN fails the comparison and so becomes 0.
    _fillAmount = amount > 0 ? std::min(amount, 1.f) : 0;
}

void Image::Paint(Painter& painter, const Rect& rect) {
    if (_fillAmount <= 0 || rect.IsEmpty()) return;
    if (_fillAmount >= 1) {
        PaintWhole(painter, rect);
    } else if (_fill == FillDirection::Clockwise || _fill == FillDirection::Anticlockwise) {
        PaintRoundFill(painter, rect);
    } else {
        PaintStraightFill(painter, rect);
    }
}

Rect Image::SpriteRect(const Rect& rect) const {
    if (!_keepAspect || _slice.Total() != Vec2(0)) return rect;
    // The tighter axis decides: a 100 by 50 sprite in a 200 by 200 rectangle has room (2, 4), so
    // it is drawn at 200 by 100.
    const Vec2 room = rect.Size() / _sprite.Size();
    return Rect::Around(rect.Center(), _sprite.Size() * std::min(room.x, room.y));
}

void Image::PaintWhole(Painter& painter, const Rect& rect) const {
    if (_box) painter.DrawBox(*_box, rect, GetColor(), OutlineColor());
    if (!_sprite) return;
    const Color tint = _box ? Color{1, 1, 1, Alpha()} : GetColor();
    if (_slice.Total() != Vec2(0)) {
        painter.DrawSliced(_sprite, rect, {_slice.low, _slice.high}, tint);
    } else {
        painter.DrawSprite(_sprite, SpriteRect(rect), tint);
    }
}

void Image::PaintStraightFill(Painter& painter, const Rect& rect) const {
    const int axis = _fill == FillDirection::Right || _fill == FillDirection::Left ? 0 : 1;
    const bool rises = _fill == FillDirection::Right || _fill == FillDirection::Up;
    const Rect whole = _sprite && !_box ? SpriteRect(rect) : rect;
    const auto part = [&](float length) {
        Rect filled = whole;
        (rises ? filled.max : filled.min)[axis] = rises ? whole.min[axis] + length : whole.max[axis] - length;
        return filled;
    };
    // A bar of 200 by 20 with radius 10 has a shortest length of 20. At 0.5 it is painted 100 long
    // and uncut; at 0.05 it is painted 20 long and cut to 10. Anything else is painted whole and
    // cut.
    const float length = whole.Size()[axis] * _fillAmount;
    // A level bar keeps its rounded end until it is too short for one; all else is cut off straight.
    const bool isBar = _box && !_sprite && axis == 0;
    const float shortest = isBar ? std::min({2 * _box->radius, whole.Size().x, whole.Size().y}) : whole.Size()[axis];
    const Painter::Scope scope(painter);
    if (length < shortest) painter.CutTo(part(length));
    PaintWhole(painter, isBar ? part(std::max(length, shortest)) : rect);
}

void Image::PaintRoundFill(Painter& painter, const Rect& rect) const {
    const float turn = _fill == FillDirection::Clockwise ? 1 : -1;
    // The normal of the edge at a share of the turn, pointing the way the fill grows. For a
    // clockwise 0.25 the cuts get (1, 0) and (0, 1), which leaves the upper right quarter. At 0.75
    // the first pass gives the right half and the second the lower left quarter.
    const auto onwards = [&](float share) {
        const float angle = share * glm::two_pi<float>();
        return Vec2(turn * std::cos(angle), -std::sin(angle));
    };
    // Two cuts make a wedge of half a turn at most.
    for (const float from : {0.f, 0.5f}) {
        if (_fillAmount <= from) break;
        const Painter::Scope scope(painter);
        painter.Cut(rect.Center(), onwards(from));
        painter.Cut(rect.Center(), -onwards(std::min(_fillAmount, from + 0.5f)));
        PaintWhole(painter, rect);
    }
}
