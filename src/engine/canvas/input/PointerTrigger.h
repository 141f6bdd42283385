// Raises the pointer's doings on its object as events, for code that is not itself on that object.
#pragma once

#include "engine/canvas/input/PointerHandler.h"
#include "engine/scene/Component.h"

class PointerTrigger : public Component, public PointerHandler {
public:
    Event<> OnDown;
    Event<> OnUp;
    Event<> OnClick;

private:
    void OnPointerDown(const PointerEvent&) override { OnDown(); }
    void OnPointerUp(const PointerEvent&) override { OnUp(); }
    void OnPointerClick(const PointerEvent&) override { OnClick(); }
};
