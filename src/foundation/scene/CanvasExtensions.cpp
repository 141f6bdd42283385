/*
 * Converts positions by way of the viewport, where 0 to 1 spans the screen and 0.5 is its middle.
 * The canvas measures from its centre, so each step between the two shifts by a half and scales by
 * the canvas size.
 */
#include "foundation/scene/CanvasExtensions.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"

namespace {
const Camera& OrMain(const Camera* camera) {
    if (!camera) camera = Camera::Main();
    if (!camera) throw std::logic_error("There is no camera to see the world through");
    return *camera;
}
}  // namespace

Vec3 CanvasExtensions::WorldToViewportPoint(Vec3 worldPosition, const Camera* camera) {
    return OrMain(camera).WorldToViewportPoint(worldPosition);
}

Vec2 CanvasExtensions::ViewportToCanvasPosition(Vec2 viewportPosition, Vec2 centerAnchors) {
    // On a canvas of 1000 by 600, the viewport point (0.75, 0.5) becomes (250, 0).
    // CanvasToViewportPosition undoes this for the default anchors: 250 / 1000 + 0.5 = 0.75.
    return (viewportPosition - centerAnchors) * Canvas::Size();
}

Vec2 CanvasExtensions::WorldToCanvasPosition(Vec3 worldPosition, const Camera* camera) {
    // The depth is dropped here, so the result does not tell whether the point lies in front of
    // the camera.
    return ViewportToCanvasPosition(WorldToViewportPoint(worldPosition, camera));
}

Vec2 CanvasExtensions::ScreenToCanvasPosition(Vec2 screenPosition) {
    return Canvas::FromScreen(screenPosition);
}

Vec2 CanvasExtensions::CanvasToViewportPosition(Vec2 canvasPosition) {
    return canvasPosition / Canvas::Size() + 0.5f;
}

Vec3 CanvasExtensions::CanvasToWorldPosition(Vec2 canvasPosition, float distance, const Camera* camera) {
    // Tested before the camera is looked up, so this case gives zero even where there is no
    // camera.
    if (distance <= 0) return Vec3(0);
    return OrMain(camera).ViewportToWorldPoint({CanvasToViewportPosition(canvasPosition), distance});
}
