/*
 * Once a frame, moves the blend on and then puts the real camera where the resulting shot says. A
 * change of camera only stores where the blend starts; each placement works the shot out afresh.
 */
#include "battle/camera/rig/CameraBrain.h"

#include "engine/platform/Frame.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"

void CameraBrain::Describe(Fields& fields) {
    fields("camera", _camera);
}

void CameraBrain::Awake() {
    OnFramePhase(FramePhase::Cameras).Connect(this, [this] {
        // Stopping exactly at the duration is what makes BlendDuration report 0 again.
        _blendElapsed = std::min(_blendElapsed + Time::UnscaledDelta(), _blendDuration);
        PlaceCamera();
    });
}

void CameraBrain::Activate(VirtualCamera* camera) {
    if (_active && camera != _active) {
        // Must be read before the lines below change its inputs. A switch in mid-blend thus starts
        // from the half-blended shot and does not jump.
        _blendFrom = CurrentShot();
        _blendDuration = camera->BlendTime();
        _blendElapsed = 0;
    }
    _active = camera;
    PlaceCamera();
    OnCameraActivated();
}

void CameraBrain::PlaceCamera() {
    if (!_active || !_active->Follow) return;
    const CameraShot shot = CurrentShot();
    Object()->SetPosition(shot.PositionFor(_active->Follow->Position()));
    Object()->SetRotation(shot.Rotation);
    _camera->SetFieldOfView(shot.FieldOfView);
}

CameraShot CameraBrain::CurrentShot() const {
    // Also avoids dividing 0 by 0 before the first blend.
    if (BlendDuration() == 0) return _active->Shot;
    return CameraShot::Blend(_blendFrom, _active->Shot, Eased(Ease::InOutSine, _blendElapsed / _blendDuration));
}
