/*
 * Switches between cameras and steers what they look at. Every entry in _cameras follows one
 * shared follower object, so a new target is given once and holds across switches. Activation goes
 * through the brain, whose event triggers OnCameraChanged at once and OnCameraBlendEnded after the
 * blend time.
 */
#include "battle/camera/CameraController.h"

#include <algorithm>

#include "battle/camera/rig/CameraBrain.h"
#include "battle/camera/rig/CameraTargetFollower.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "foundation/log/Error.h"

namespace {

constexpr float REFRAME_TIME = 0.4f;

}  // namespace

void CameraItem::Describe(Fields& fields) {
    fields("type", type)("camera", camera);
}

void CameraController::Describe(Fields& fields) {
    fields("main", _main)("brain", _brain)("cameras", _cameras)("switchCameras", _switchCameras);
}

void CameraController::Awake() {
    Error::Verify(_main, "MainCamera is null");
    _targetFollower = CameraTargetFollower::CreateTarget("MainCameraFollower");
    _targetFollower->Object()->SetParent(Object());
    for (const CameraItem& item : _cameras) item.camera->Follow = _targetFollower->Object();

    _brain->OnCameraActivated.Connect(this, [this] {
        OnCameraChanged();
        StartRoutine(InvokeCameraBlendEnded(_brain->BlendDuration()));
    });
}

Routine CameraController::InvokeCameraBlendEnded(float delay) {
    // Real seconds keep this wait independent of the game's time scale.
    co_await RealSeconds(delay);
    OnCameraBlendEnded();
}

void CameraController::SetActiveCameraComponent(bool active) {
    _main->Object()->SetActive(active);
}

void CameraController::SetActive(CameraTypeEnum type) {
    // If two entries share a type, the first one is used.
    const auto item = std::ranges::find(_cameras, type, &CameraItem::type);
    Error::Verify(item != _cameras.end(), "Cant find camera with type {0}", EnumName(type));
    SetActive(*item);
}

void CameraController::SetActive(const CameraItem& item) {
    // Everything in _cameras is switched off first, so that of these only the new one stays
    // active.
    DisableAllCameras();
    item.camera->Object()->SetActive(true);
    // Only the address is kept, so the item must outlive its use as the active camera.
    // SetActive(type) passes an element of _cameras, which must therefore not be reallocated
    // meanwhile.
    _activeCamera = &item;
    _brain->Activate(item.camera);
}

void CameraController::DisableAllCameras() {
    for (const CameraItem& item : _cameras) item.camera->Object()->SetActive(false);
}

void CameraController::ChangeSwitchCamera() {
    // Goes round in a circle: with three switch cameras, index 2 is followed by 0. An empty list
    // makes at() throw.
    SetSwitchCamera(_activeSwitchCamera + 1 < std::ssize(_switchCameras) ? _activeSwitchCamera + 1 : 0);
}

void CameraController::SetSwitchCamera(int index) {
    SetActive(_switchCameras.at(index));
    // Stored only after the switch, so an index out of range throws and leaves the old one in
    // place.
    _activeSwitchCamera = index;
}

void CameraController::SetScreenY(float value) {
    _screenY = value;
    // Inactive cameras are reframed too, so a later switch keeps the same framing.
    for (const CameraItem& item : _cameras) {
        float& screenY = item.camera->Shot.ScreenY;
        // The callback writes through a reference into the camera's Shot, so the camera must live
        // as long as the tween.
        Tweens::Value(item.camera, screenY, value, REFRAME_TIME, [&screenY](float y) { screenY = y; });
    }
}

void CameraController::SetTarget(SceneObject* target, Ease easing, float duration) {
    _targetFollower->SetTarget(target, easing, duration);
    _brain->PlaceCamera();
}

CameraTargetGroup* CameraController::GetTargetGroup(const std::vector<SceneObject*>& targets,
                                                    const std::vector<CameraGroupTargetParameters>& parameters) {
    // An empty parameter list gives each target the defaults. Otherwise entries pair up by index
    // and spare ones are ignored: three parameters for two targets leave the third unused.
    Error::Verify(parameters.empty() || parameters.size() >= targets.size(),
                  "Parameters array length less then elements count");
    // The group is created once and reused. A later call replaces its members, so a pointer
    // returned earlier then shows the new targets.
    if (!_targetGroup) _targetGroup = SceneObject::Create("TargetGroup", Object())->AddComponent<CameraTargetGroup>();

    std::vector<CameraTargetGroup::Member> members;
    for (size_t i = 0; i < targets.size(); ++i) {
        members.push_back({targets[i], parameters.empty() ? CameraGroupTargetParameters{} : parameters[i]});
    }
    _targetGroup->SetMembers(std::move(members));
    return _targetGroup;
}
