// A perspective camera that looks along its object's forward axis and fills the screen.
// Screen points are pixels and viewport points 0 to 1, both from the bottom left; their z is the depth ahead.
#pragma once

#include "engine/render/draw/View.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

class Camera : public Component {
public:
    // The one that is drawn: the last to have been switched on. Null when there is none.
    static Camera* Main();

    // Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    View GetView() const;
    // Trembles the view, not the object, by up to that many units. A stronger shake under way goes on instead.
    void Shake(float strength, float seconds);

    Vec3 WorldToViewportPoint(Vec3 point) const { return GetView().WorldToViewport(point); }
    Vec3 ViewportToWorldPoint(Vec3 point) const { return GetView().ViewportToWorld(point); }
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    // From the near plane, with a direction of unit length.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _fieldOfView = 40;
    float _nearClip = 0.5f;
    float _farClip = 700;

    float _shakeStrength = 0;
    TweenHandle _shake;
};
