/*
 * Turns a shot into a camera position and mixes two shots for a blend.
 */
#include "battle/camera/rig/VirtualCamera.h"

Vec3 CameraShot::PositionFor(Vec3 target) const {
    // The height of the world seen at the target's distance: about 36.4 for a distance of 50 and
    // 40 degrees. A ScreenY of 0.25 then lowers the camera by 9.1, which lifts the target on the
    // screen.
    const float viewHeight = 2 * Distance * std::tan(glm::radians(FieldOfView) / 2);
    return target + Offset + Rotation * Vec3(0, (ScreenY - 0.5f) * viewHeight, -Distance);
}

CameraShot CameraShot::Blend(const CameraShot& from, const CameraShot& to, float t) {
    return {glm::slerp(from.Rotation, to.Rotation, t), Lerp(from.Offset, to.Offset, t),
            Lerp(from.Distance, to.Distance, t), Lerp(from.FieldOfView, to.FieldOfView, t),
            Lerp(from.ScreenY, to.ScreenY, t)};
}

void VirtualCamera::Describe(Fields& fields) {
    fields("angles", Shot.Rotation)("offset", Shot.Offset)("distance", Shot.Distance)("fieldOfView", Shot.FieldOfView);
    fields("blendTime", _blendTime);
}
