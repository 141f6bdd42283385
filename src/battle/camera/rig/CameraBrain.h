// Drives the real camera from the active virtual camera, and blends in real time when that changes.
#pragma once

#include "battle/camera/rig/VirtualCamera.h"

class Camera;

class CameraBrain : public Component {
public:
    Event<> OnCameraActivated;

    // The first camera is cut to.
    void Activate(VirtualCamera* camera);
    // 0 when no blend is running.
    float BlendDuration() const { return _blendElapsed < _blendDuration ? _blendDuration : 0; }
    // Places the real camera now, rather than at the end of the frame.
    void PlaceCamera();

private:
    void Describe(Fields& fields) override;
    void Awake() override;
    CameraShot CurrentShot() const;

    Ref<Camera> _camera;
    Ref<VirtualCamera> _active;
    CameraShot _blendFrom;
    float _blendDuration = 0;
    float _blendElapsed = 0;
};
