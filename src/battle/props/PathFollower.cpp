/*
 * Turns a speed in units into steps of percent, and percent into a place on a Catmull-Rom spline.
 */
#include "battle/props/PathFollower.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

void PathFollower::SetPercent(double percent) {
    _percent = Clamp01(static_cast<float>(percent));
    Object()->SetLocalPosition(PointAt(_percent));
}

Vec3 PathFollower::Heading() const {
    // The tangent is in the parent's space, so the parent's rotation brings it into the world. The
    // object must have a parent.
    return Object()->Parent()->Rotation() * Normalized(IsForward ? Tangent() : -Tangent());
}

void PathFollower::Update() {
    if (FollowSpeed == 0) return;
    // Dividing by the tangent's length keeps the speed even where points are unevenly spaced. At
    // 10 units a second and a length of 50, percent grows by 0.2 a second.
    const float step = FollowSpeed * Time::Delta() / glm::length(Tangent());
    SetPercent(_percent + (IsForward ? step : -step));
}

Vec3 PathFollower::PointAt(float percent) const {
    const int last = static_cast<int>(_points.size()) - 1;
    const float along = Clamp01(percent) * static_cast<float>(last);
    const int index = static_cast<int>(along);
    // The spline needs a neighbour on either side, so the end points stand in for those beyond the
    // ends.
    const auto point = [&](int offset) { return _points.at(std::clamp(index + offset, 0, last)); };
    return glm::catmullRom(point(-1), point(0), point(1), point(2), along - static_cast<float>(index));
}

Vec3 PathFollower::Tangent() const {
    // At an end the window shrinks to one side, from 0 to 0.005 at the start, which is why the
    // difference is divided by the real width.
    const float from = Clamp01(_percent - 0.005f), to = Clamp01(_percent + 0.005f);
    return (PointAt(to) - PointAt(from)) / (to - from);
}
