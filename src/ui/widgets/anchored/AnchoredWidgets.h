// Pieces of the canvas that are tied to something in the world, or to the player's finger.
#pragma once

#include "engine/canvas/input/PointerHandler.h"
#include "engine/scene/Component.h"

// Keeps its rectangle over an object.
class AnchorToTarget : public Component {
public:
    enum class UpdateMode { UPDATE, LATE_UPDATE, FIXED_UPDATE };

    void SetTarget(SceneObject* target, bool needUpdate);
    void UpdatePosition();

private:
    void Describe(Fields& fields) override;
    void Update() override { UpdateIn(UpdateMode::UPDATE); }
    void LateUpdate() override { UpdateIn(UpdateMode::LATE_UPDATE); }
    void FixedUpdate() override { UpdateIn(UpdateMode::FIXED_UPDATE); }
    void UpdateIn(UpdateMode mode);

    UpdateMode _updateMode = UpdateMode::LATE_UPDATE;
    Vec2 _anchorOffset{0};
    // Along the target's own axes.
    Vec3 _worldLocalOffset{0};
    Ref<SceneObject> _target;
};
ENUM_NAMES(AnchorToTarget::UpdateMode, "UPDATE", "LATE_UPDATE", "FIXED_UPDATE");

// The same at each physics step, with an offset along the world's axes.
class UIFollower : public Component {
public:
    void SetTarget(SceneObject* target, Vec3 worldOffset);

private:
    void FixedUpdate() override;

    Ref<SceneObject> _target;
    Vec3 _worldOffset{0};
};

class UIHitBox : public Component, public PointerHandler {
public:
    Event<> OnDown;

    void SetAnchorPosition(Vec2 position);

private:
    void OnPointerDown(const PointerEvent&) override { OnDown(); }
};
