/*
 * Turns world positions into anchored canvas positions, so that a rectangle stays over an object.
 * A null target leaves the rectangle where it was.
 */
#include "ui/widgets/anchored/AnchoredWidgets.h"

#include "engine/canvas/RectTransform.h"
#include "foundation/scene/CanvasExtensions.h"
#include "ui/framework/UI.h"

void AnchorToTarget::Describe(Fields& fields) {
    fields("updateMode", _updateMode)("anchorOffset", _anchorOffset)("worldOffset", _worldLocalOffset)("target",
                                                                                                       _target);
}

void AnchorToTarget::SetTarget(SceneObject* target, bool needUpdate) {
    _target = target;
    if (needUpdate) UpdatePosition();
}

void AnchorToTarget::UpdateIn(UpdateMode mode) {
    // The three engine callbacks all arrive here, and only the one that matches _updateMode moves
    // the rectangle.
    if (mode == _updateMode) UpdatePosition();
}

void AnchorToTarget::UpdatePosition() {
    if (!_target) return;
    // The rotation makes the offset turn with the target: after half a turn about the vertical
    // axis, (1, 0, 0) lands at (-1, 0, 0) from it.
    const Vec2 over = UI::WorldToAnchorPosition(_target->Position() + _target->Rotation() * _worldLocalOffset);
    // This offset is added after the conversion, so it is in canvas units and does not shrink with
    // distance.
    RectTransform::Of(this)->SetAnchoredPosition(over + _anchorOffset);
}

void UIFollower::SetTarget(SceneObject* target, Vec3 worldOffset) {
    _target = target;
    _worldOffset = worldOffset;
    // Places the rectangle at once instead of at the next physics step.
    FixedUpdate();
}

void UIFollower::FixedUpdate() {
    if (_target)
        RectTransform::Of(this)->SetAnchoredPosition(
            CanvasExtensions::WorldToCanvasPosition(_target->Position() + _worldOffset));
}

void UIHitBox::SetAnchorPosition(Vec2 position) {
    RectTransform::Of(this)->SetAnchoredPosition(position);
}
