/*
 * Passes the game's camera calls on to one rig that lives in run-scoped state. Init has to come
 * first, because most calls go straight through the stored controller without testing it. The two
 * events are the exception: they belong to the state itself, so a listener can connect before
 * there is a controller. The controller's own events are forwarded to them.
 */
#include "battle/camera/CameraManager.h"

#include "battle/camera/CameraController.h"
#include "battle/camera/CameraFeedbacks.h"
#include "battle/camera/rig/CameraTargetFollower.h"
#include "battle/camera/rig/VirtualCamera.h"
#include "engine/platform/RunScoped.h"
#include "foundation/log/Error.h"
#include "foundation/pool/Assets.h"

namespace CameraManager {
namespace {

struct Rig : Tracked {
    Ref<CameraController> controller;
    Ref<CameraFeedbacks> feedbacks;
    Event<> onCameraChanged;
    Event<> onCameraBlendEnded;
};

Rig& State() {
    return RunScoped<Rig>();
}

void LoadController() {
    Rig& rig = State();
    // Keeps a second Init from making another controller and connecting the forwarding twice.
    if (rig.controller) return;
    rig.controller = Assets::CreateImmortal<CameraController>("Main/CameraController");
    rig.controller->OnCameraChanged.Connect(&rig, [&rig] { rig.onCameraChanged(); });
    rig.controller->OnCameraBlendEnded.Connect(&rig, [&rig] { rig.onCameraBlendEnded(); });
}

void LoadFeedbacks() {
    State().feedbacks = State().controller->GetComponentInChildren<CameraFeedbacks>();
    Error::Verify(State().feedbacks, "Camera feedbacks is null");
}

}  // namespace

void Init() {
    LoadController();
    LoadFeedbacks();
}

Ref<Camera> Main() {
    return State().controller->Main();
}
Ref<CameraFeedbacks> Feedbacks() {
    return State().feedbacks;
}

void Activate(CameraTypeEnum type) {
    State().controller->SetActive(type);
}

const CameraItem& GetActiveCamera() {
    const CameraItem* item = State().controller->ActiveCamera();
    Error::Verify(item, "No camera is active yet");
    return *item;
}

float ScreenY() {
    return State().controller->ScreenY();
}
void SetScreenY(float value) {
    State().controller->SetScreenY(value);
}

void SetTarget(SceneObject* target, Ease easing, float duration) {
    State().controller->SetTarget(target, easing, duration);
}

// Wraps the targets in the controller's group and then follows that group's object like any single
// target.
void SetTarget(const std::vector<SceneObject*>& targets, const std::vector<CameraGroupTargetParameters>& parameters,
               Ease easing, float duration) {
    SetTarget(State().controller->GetTargetGroup(targets, parameters)->Object(), easing, duration);
}

// Throws before the first Activate, through the check in GetActiveCamera.
SceneObject* GetTarget() {
    return GetActiveCamera().camera->Follow;
}
CameraTargetGroup* GetTargetGroup() {
    // Follow must be set by now, since it is used unchecked.
    return GetTarget()->GetComponent<CameraTargetGroup>();
}

Event<>& OnCameraChanged() {
    return State().onCameraChanged;
}
Event<>& OnCameraBlendEnded() {
    return State().onCameraBlendEnded;
}

}  // namespace CameraManager
