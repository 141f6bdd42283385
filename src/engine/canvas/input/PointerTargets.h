// Finds what a press would reach: the topmost thing on a canvas that takes the pointer, or else the nearest
// collider in the world. It is a snapshot, good for as long as nothing moves.
#pragma once

#include <vector>

#include "engine/canvas/CanvasItem.h"

class PointerTargets {
public:
    PointerTargets();

    // The object with the handler that a press at that screen position goes to. Null when there is none, as on
    // a bare panel.
    SceneObject* At(Vec2 screenPosition) const;

    // Back to front.
    const std::vector<CanvasItem>& Solids() const { return _solids; }
    // The object itself or its nearest ancestor with an enabled PointerHandler.
    static SceneObject* HandlerOf(SceneObject* object);

private:
    std::vector<CanvasItem> _solids;
};
