// A way of looking at a target. It draws nothing: the brain puts the real camera where the active one says.
#pragma once

#include "engine/scene/Component.h"

// All that makes a view, measured from the target, so that a blend between two holds while the target moves.
struct CameraShot {
    Quat Rotation = NO_ROTATION;
    Vec3 Offset{0};  // from the target to the point that is framed
    float Distance = 50;
    float FieldOfView = 40;
    float ScreenY = 0.5f;  // where that point sits on the screen, from the top

    Vec3 PositionFor(Vec3 target) const;
    static CameraShot Blend(const CameraShot& from, const CameraShot& to, float t);
};

class VirtualCamera : public Component {
public:
    CameraShot Shot;
    Ref<SceneObject> Follow;

    // Seconds that the brain takes to get here from another camera.
    float BlendTime() const { return _blendTime; }

private:
    void Describe(Fields& fields) override;

    float _blendTime = 1;
};
