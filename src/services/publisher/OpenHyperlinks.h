// On a label: a click on one of its <link>s opens that web address.
#pragma once

#include "engine/canvas/Label.h"
#include "engine/canvas/input/PointerHandler.h"
#include "engine/platform/Application.h"

class OpenHyperlinks : public Component, public PointerHandler {
public:
    void OnPointerClick(const PointerEvent& event) override {
        Label* label = GetComponent<Label>();
        if (!label) return;
        if (const auto link = label->LinkAt(event.position)) Application::OpenUrl(*link);
    }
};
