// Follows one press from beginning to end, and tells the handlers of the object that was pressed.
#pragma once

#include "engine/canvas/input/PointerHandler.h"
#include "engine/scene/Ref.h"

class SceneObject;

// Positions are pixels from the screen's bottom left corner.
class PointerRouter {
public:
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release();
    void Cancel();
    void Scroll(float notches) const;

    Vec2 Position() const { return _event.position; }
    bool IsHeld() const { return _isHeld; }

private:
    void Tell(SceneObject* object, void (PointerHandler::*callback)(const PointerEvent&)) const;
    void YieldToScrollView();

    PointerEvent _event;
    bool _isHeld = false;
    Ref<SceneObject> _pressed;
};
