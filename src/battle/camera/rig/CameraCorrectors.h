// The views are framed for a 9:16 screen. These fit the virtual cameras to a screen of another shape.
#pragma once

#include "engine/scene/Component.h"

class VirtualCamera;

// Stands beside a virtual camera and keeps the value that the template gave it, so corrections never compound.
class BaseCameraCorrector : public Component {
public:
    void Init(Vec2 defaultResolution);
    // 0 keeps the reference screen's width in view, 1 its height.
    virtual void SyncCameraProperty(float widthOrHeight) = 0;

protected:
    virtual void OnInit() {}
    float DefaultRatio() const { return _defaultResolution.x / _defaultResolution.y; }

    Ref<VirtualCamera> _virtualCamera;

private:
    Vec2 _defaultResolution{1};
};

// Always keeps the width, by stepping back or closer.
class CameraDistanceCorrector : public BaseCameraCorrector {
public:
    void SyncCameraProperty(float widthOrHeight) override;

private:
    void OnInit() override;

    float _defaultDistance = 0;
};

class CameraFovCorrector : public BaseCameraCorrector {
public:
    void SyncCameraProperty(float widthOrHeight) override;
    static float CalculateVerticalFov(float horizontalFov, float aspectRatio);

private:
    void OnInit() override;

    float _defaultFov = 0;
};

// Drives every corrector under its object's parent, when it is enabled and whenever the window changes shape.
class CamerasResolutionCorrector : public Component {
public:
    void SyncFieldOfView();

private:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override { SyncFieldOfView(); }
    void Update() override;

    Vec2 _defaultResolution{360, 640};
    float _widthOrHeight = 0;
    bool _debug = false;
    float _syncedAspect = 0;
    std::vector<BaseCameraCorrector*> _correctors;
};
