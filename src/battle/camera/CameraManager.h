// The game's way to the camera rig: which view, centred on what, and how high on the screen.
#pragma once

#include <vector>

#include "battle/camera/CameraTypeEnum.h"
#include "engine/scene/Event.h"
#include "engine/tween/Ease.h"

class Camera;
class CameraFeedbacks;
class CameraTargetGroup;
class Fields;
class SceneObject;
class VirtualCamera;
struct CameraGroupTargetParameters;

struct CameraItem {
    CameraTypeEnum type = CameraTypeEnum::BEGINNER;
    Ref<VirtualCamera> camera;

    void Describe(Fields& fields);
};

namespace CameraManager {

// Makes the rig the first time.
void Init();

Ref<Camera> Main();
// The merge board is a part of the level, so it is seen through the main camera.
inline Ref<Camera> MergeCamera() {
    return Main();
}
Ref<CameraFeedbacks> Feedbacks();

void Activate(CameraTypeEnum type);
// Throws before the first `Activate`.
const CameraItem& GetActiveCamera();

// Where the target sits on the screen, from the top: a window that covers the bottom asks for less than 0.5.
float ScreenY();
void SetScreenY(float value);

// With no easing the view is there at once.
void SetTarget(SceneObject* target, Ease easing = Ease::Unset, float duration = 0);
// With no parameters every target counts the same.
void SetTarget(const std::vector<SceneObject*>& targets, const std::vector<CameraGroupTargetParameters>& parameters,
               Ease easing, float duration);
// What the active camera follows, and the group on that if it is one.
SceneObject* GetTarget();
CameraTargetGroup* GetTargetGroup();

Event<>& OnCameraChanged();
Event<>& OnCameraBlendEnded();

}  // namespace CameraManager
