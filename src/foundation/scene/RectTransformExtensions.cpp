/*
 * Turns inward distances into the offsets of a rectangle's corners. Left and bottom belong to the
 * minimum corner, where inwards is positive; right and top belong to the maximum corner, where
 * inwards is negative, hence the minus signs.
 */
#include "foundation/scene/RectTransformExtensions.h"

#include "engine/canvas/RectTransform.h"

RectTransform* RectTransformExtensions::Left(RectTransform* rect, float x) {
    rect->SetOffsetMin({x, rect->OffsetMin().y});
    return rect;
}

RectTransform* RectTransformExtensions::Right(RectTransform* rect, float x) {
    rect->SetOffsetMax({-x, rect->OffsetMax().y});
    return rect;
}

RectTransform* RectTransformExtensions::Bottom(RectTransform* rect, float y) {
    rect->SetOffsetMin({rect->OffsetMin().x, y});
    return rect;
}

RectTransform* RectTransformExtensions::Top(RectTransform* rect, float y) {
    rect->SetOffsetMax({rect->OffsetMax().x, -y});
    return rect;
}

RectTransform* RectTransformExtensions::SetRect(RectTransform* rect, float left, float top, float right, float bottom) {
    // SetRect(rect, 10, 20, 30, 40) gives the minimum corner (10, 40) and the maximum corner (-30,
    // -20).
    rect->SetOffsets({left, bottom}, {-right, -top});
    return rect;
}
