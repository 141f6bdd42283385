// Carries its object along a smooth curve through `points`, which are in the parent's space. It stops at either end.
#pragma once

#include "engine/scene/Component.h"

class PathFollower : public Component {
public:
    // Units a second.
    float FollowSpeed = 0;
    bool IsForward = true;

    void SetPoints(std::vector<Vec3> points) { _points = std::move(points); }
    // From 0 at the first point to 1 at the last.
    float Percent() const { return _percent; }
    void SetPercent(double percent);
    // The way that it is going, in the world.
    Vec3 Heading() const;

private:
    void Describe(Fields& fields) override { fields("points", _points)("speed", FollowSpeed); }
    void Update() override;
    Vec3 PointAt(float percent) const;
    // The change of place for each unit of percent.
    Vec3 Tangent() const;

    std::vector<Vec3> _points;
    float _percent = 0;
};
