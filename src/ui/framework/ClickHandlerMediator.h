// Raises an event for each click on its object.
#pragma once

#include "engine/canvas/input/PointerHandler.h"
#include "engine/scene/Component.h"

class ClickHandlerMediator : public Component, public PointerHandler {
public:
    Event<> OnClick;

private:
    void OnPointerClick(const PointerEvent&) override { OnClick(); }
};
