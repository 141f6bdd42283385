/*
 * Fits the shots of virtual cameras to the screen's shape. The driver collects the correctors and
 * has each store its template value, then syncs them when the aspect changes. Each sync computes
 * from the stored value and overwrites the shot.
 */
#include "battle/camera/rig/CameraCorrectors.h"

#include "battle/camera/rig/VirtualCamera.h"
#include "engine/platform/Application.h"

void BaseCameraCorrector::Init(Vec2 defaultResolution) {
    _defaultResolution = defaultResolution;
    // Set before OnInit, where the subclasses read their defaults from it.
    _virtualCamera = GetComponent<VirtualCamera>();
    OnInit();
}

void CameraDistanceCorrector::OnInit() {
    if (_virtualCamera) _defaultDistance = _virtualCamera->Shot.Distance;
}

void CameraDistanceCorrector::SyncCameraProperty(float) {
    // With a default ratio of 0.5625, an aspect of 0.45 and a distance of 50, the camera steps
    // back to 62.5.
    if (_virtualCamera) _virtualCamera->Shot.Distance = DefaultRatio() / Screen::Aspect() * _defaultDistance;
}

void CameraFovCorrector::OnInit() {
    _defaultFov = _virtualCamera->Shot.FieldOfView;
}

void CameraFovCorrector::SyncCameraProperty(float widthOrHeight) {
    // At the default ratio of 0.5625, a vertical 40 degrees is about 23.1 across. Keeping that on
    // an aspect of 0.45 takes about 48.9 vertically.
    const float horizontalFov = 2 * glm::degrees(std::atan(std::tan(glm::radians(_defaultFov) / 2) * DefaultRatio()));
    const float keepingWidth = CalculateVerticalFov(horizontalFov, Screen::Aspect());
    _virtualCamera->Shot.FieldOfView = Lerp(keepingWidth, _defaultFov, widthOrHeight);
}

float CameraFovCorrector::CalculateVerticalFov(float horizontalFov, float aspectRatio) {
    return 2 * glm::degrees(std::atan(std::tan(glm::radians(horizontalFov) / 2) / aspectRatio));
}

void CamerasResolutionCorrector::Describe(Fields& fields) {
    fields("defaultResolution", _defaultResolution)("widthOrHeight", _widthOrHeight)("debug", _debug);
}

void CamerasResolutionCorrector::Awake() {
    // Includes inactive objects, so that a view is already fitted when it is switched on.
    _correctors = Object()->Parent()->GetComponentsInChildren<BaseCameraCorrector>(Inactive::Include);
    for (BaseCameraCorrector* corrector : _correctors) corrector->Init(_defaultResolution);
}

void CamerasResolutionCorrector::Update() {
    if (_debug || Screen::Aspect() != _syncedAspect) SyncFieldOfView();
}

void CamerasResolutionCorrector::SyncFieldOfView() {
    _syncedAspect = Screen::Aspect();
    // Keeping only the width on a wider screen would push the army under the market.
    const bool isWider = _syncedAspect > _defaultResolution.x / _defaultResolution.y;
    for (BaseCameraCorrector* corrector : _correctors) corrector->SyncCameraProperty(isWider ? 1 : _widthOrHeight);
}
