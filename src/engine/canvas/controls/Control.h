// The base of all that the player operates. It takes the pointer over its whole rectangle, and is drawn in grey
// while it is not interactable.
#pragma once

#include "engine/canvas/input/PointerHandler.h"
#include "engine/scene/Component.h"

class Control : public Component, public PointerHandler {
public:
    bool IsInteractable() const override { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool LooksDisabled() const { return !_interactable && _greysOut; }

    // The scale it is drawn at, on top of the object's own, which is left to the game's animations.
    virtual Vec2 Squash() const { return {1, 1}; }

protected:
    void Describe(Fields& fields) override;
    void Awake() override;

private:
    bool _interactable = true;
    bool _greysOut = true;
};
