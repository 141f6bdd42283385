// The camera rig: the real camera, a virtual camera for each view, and the follower that they all look at.
#pragma once

#include "battle/camera/CameraManager.h"
#include "engine/scene/Component.h"

class CameraBrain;
class CameraTargetFollower;

class CameraController : public Component {
public:
    Event<> OnCameraChanged;
    Event<> OnCameraBlendEnded;

    Ref<Camera> Main() const { return _main; }
    void SetActiveCameraComponent(bool active);

    // Null until the first is activated.
    const CameraItem* ActiveCamera() const { return _activeCamera; }
    void SetActive(CameraTypeEnum type);
    void SetActive(const CameraItem& item);
    void DisableAllCameras();

    // An optional ring of cameras to step through.
    void ChangeSwitchCamera();
    void SetSwitchCamera(int index);

    float ScreenY() const { return _screenY; }
    void SetScreenY(float value);

    void SetTarget(SceneObject* target, Ease easing, float duration);
    CameraTargetGroup* GetTargetGroup(const std::vector<SceneObject*>& targets,
                                      const std::vector<CameraGroupTargetParameters>& parameters);

private:
    void Describe(Fields& fields) override;
    void Awake() override;
    Routine InvokeCameraBlendEnded(float delay);

    Ref<Camera> _main;
    Ref<CameraBrain> _brain;
    std::vector<CameraItem> _cameras;
    std::vector<CameraItem> _switchCameras;
    const CameraItem* _activeCamera = nullptr;
    int _activeSwitchCamera = 0;
    float _screenY = 0.5f;
    Ref<CameraTargetFollower> _targetFollower;
    Ref<CameraTargetGroup> _targetGroup;
};
