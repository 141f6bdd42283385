// Conversions between the world, the screen, the viewport and the canvas. Canvas positions are in canvas units from
// its centre; every canvas covers the screen, so they hold for all. No camera means the main one.
#pragma once

#include "engine/math/Math.h"

class Camera;

namespace CanvasExtensions {
Vec3 WorldToViewportPoint(Vec3 worldPosition, const Camera* camera = nullptr);
Vec2 ViewportToCanvasPosition(Vec2 viewportPosition, Vec2 centerAnchors = Vec2(0.5f));
Vec2 WorldToCanvasPosition(Vec3 worldPosition, const Camera* camera = nullptr);
Vec2 ScreenToCanvasPosition(Vec2 screenPosition);
Vec2 CanvasToViewportPosition(Vec2 canvasPosition);
// On the plane that faces the camera `distance` ahead of it; zero when that lies behind.
Vec3 CanvasToWorldPosition(Vec2 canvasPosition, float distance, const Camera* camera = nullptr);
}  // namespace CanvasExtensions
