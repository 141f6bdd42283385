/*
 * Turns the object's pose and the lens settings into a View, on which the point and ray
 * conversions are built. Enabled cameras enter the Live list, and the newest is the main one. A
 * shake only offsets the View, so conversions made during it shift too.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Application.h"
#include "engine/render/Live.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr double SHAKES_A_SECOND = 24;
}  // namespace

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = Live<Camera>::All();
    return cameras.empty() ? nullptr : cameras.back();
}

View Camera::GetView() const {
    View view{Object()->Position(), Object()->Rotation(), _fieldOfView, Screen::Aspect(), _nearClip, _farClip};
    if (_shakeStrength > 0)
        view.position += Tweens::Tremble(static_cast<float>(Time::Now() * SHAKES_A_SECOND)) * _shakeStrength;
    return view;
}

void Camera::Shake(float strength, float seconds) {
    // Compares with what is left of the shake under way, so a weaker one can take over once that
    // has faded enough.
    if (strength < _shakeStrength) return;
    // Otherwise two tweens would both write _shakeStrength.
    _shake.Kill();
    _shakeStrength = strength;
    _shake = Tweens::Value(this, strength, 0, seconds, [this](float left) { _shakeStrength = left; });
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    // The factor of 1 leaves z as a depth.
    return WorldToViewportPoint(point) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint(point / Vec3(Screen::Size(), 1));
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const View view = GetView();
    return {view.ViewportToWorld({point, _nearClip}),
            Normalized(view.ViewportToWorld({point, _farClip}) - view.position)};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return ViewportPointToRay(point / Screen::Size());
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", _fieldOfView)("nearClip", _nearClip)("farClip", _farClip);
}

void Camera::OnEnable() {
    Live<Camera>::Add(this);
}

void Camera::OnDisable() {
    Live<Camera>::Remove(this);
}
