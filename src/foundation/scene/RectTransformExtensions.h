// Sets a rectangle's edges by their distance inwards from its anchors. Each returns the rectangle.
#pragma once

class RectTransform;

namespace RectTransformExtensions {
RectTransform* Left(RectTransform* rect, float x);
RectTransform* Right(RectTransform* rect, float x);
RectTransform* Bottom(RectTransform* rect, float y);
RectTransform* Top(RectTransform* rect, float y);
RectTransform* SetRect(RectTransform* rect, float left, float top, float right, float bottom);
}  // namespace RectTransformExtensions
