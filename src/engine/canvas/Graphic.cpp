/*
 * Gives graphics their shared fields, an outline colour with fallbacks, and their rectangle.
 */
#include "engine/canvas/Graphic.h"

#include "engine/canvas/RectTransform.h"

RectTransform* Graphic::GetRectTransform() const {
    return RectTransform::Of(this);
}

void Graphic::Describe(Fields& fields) {
    fields("color", _color)("outlineColor", _outlineColor)("takesPointer", _takesPointer);
}

Color Graphic::OutlineColor() const {
    return _outlineColor ? *_outlineColor : Color::Named("ink").value_or(Color{0, 0, 0});
}

void Graphic::Awake() {
    // Called for its effect: it adds a RectTransform when there is none.
    RectTransform::Of(this);
}
