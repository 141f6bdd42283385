// What a component derives from, besides Component, to hear the pointer: on the canvas, or in the world on an
// object with a collider. A press goes to the nearest object with a handler, from the one that was hit upwards,
// and so does everything up to the release.
#pragma once

#include "engine/math/Math.h"

struct PointerEvent {
    // Pixels from the screen's bottom left corner.
    Vec2 position{0};
    // Since the last event.
    Vec2 delta{0};
    Vec2 pressPosition{0};
};

class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // After OnPointerUp, when the pointer is still over the object.
    virtual void OnPointerClick(const PointerEvent&) {}

    // False when a press would do nothing at the moment.
    virtual bool IsInteractable() const { return true; }
    // True keeps a scroll view around this object from taking a drag over.
    virtual bool KeepsDrag() const { return false; }

protected:
    ~PointerHandler() = default;
};
