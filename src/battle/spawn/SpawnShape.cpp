/*
 * Turns a place's number into an offset on a circle. Each shape first works out an angle and a
 * radius, then leaves the trigonometry to OnCircle, which takes radians. Describe binds the fields
 * that these sums read.
 */
#include "battle/spawn/SpawnShape.h"

#include "engine/math/Saturate.h"
#include "engine/scene/Fields.h"

namespace {

Vec2 OnCircle(float radius, float radians) {
    return radius * Vec2(std::cos(radians), std::sin(radians));
}

}  // namespace

int SpawnCircle::MaxSteps() const {
    return RoundToInt(_degrees * _resolution);
}
Vec2 SpawnCircle::GetPosition(int i) const {
    // Steps of 360 / 36 = 10 degrees put the last place at 350, so a full circle does not double
    // its first place. MaxSteps must not be 0 here.
    return GetPositionFromAngle(_degrees / MaxSteps() * i);
}
Vec2 SpawnCircle::GetPositionFromAngle(float degrees) const {
    return OnCircle(_radius, glm::radians(degrees) + _defaultRotation);
}

void SpawnCircle::Describe(Fields& fields) {
    fields("defaultRotation", _defaultRotation)("resolution", _resolution)("radius", _radius)("degrees", _degrees);
}

Vec2 SpawnCirclePositions::GetPosition(int i) const {
    // Neighbouring numbers share an angle: with positions {30, 60}, place 2 is at 60 degrees and
    // place 3 opposite it at 240. The offset list may be shorter than the places; the rest get 0.
    const float degrees = _positions.at(i / 2) + (i % 2 == 0 ? 0 : 180);
    return GetPositionFromAngle(degrees, i < std::ssize(_xzOffsets) ? _xzOffsets.at(i) : 0);
}

Vec2 SpawnCirclePositions::GetPositionFromAngle(float degrees, float extraRadius) const {
    return OnCircle(_radius + extraRadius, glm::radians(degrees) + _defaultRotation);
}

void SpawnCirclePositions::Describe(Fields& fields) {
    fields("defaultRotation", _defaultRotation)("positions", _positions)("radius", _radius)("xzOffsets", _xzOffsets);
}

int SpawnCircleWithRadiuses::MaxSteps() const {
    return RoundToInt(_maxPositions);
}

Vec2 SpawnCircleWithRadiuses::GetPosition(int i) const {
    const auto [ring, place] = Locate(i);
    return GetPositionFromAngle(ring, place);
}

// Places beyond the last ring's count carry on along that ring.
SpawnCircleWithRadiuses::Slot SpawnCircleWithRadiuses::Locate(int i) const {
    int ring = 0;
    while (ring + 1 < std::ssize(_positionsCountOnRadius) && i >= _positionsCountOnRadius[ring]) {
        i -= _positionsCountOnRadius[ring++];
    }
    // With counts {3, 5}, number 4 becomes ring 1, place 1, and number 10 becomes ring 1, place 7.
    return {ring, i};
}

Vec2 SpawnCircleWithRadiuses::GetPositionFromAngle(int ring, int place) const {
    // Five places over 90 degrees give a step of 9, and they fall at 9, -9, 18, -18 and 27 degrees
    // from the middle, which itself stays empty. The default rotation is in degrees here, so it is
    // added before the conversion.
    const float step = _degrees / _positionsCountOnRadius.at(ring) / 2;
    const int stepsFromMiddle = (place / 2 + 1) * (place % 2 == 0 ? 1 : -1);
    return OnCircle(_radiuses.at(ring), glm::radians(_defaultRotation + stepsFromMiddle * step));
}

void SpawnCircleWithRadiuses::Describe(Fields& fields) {
    fields("defaultRotation", _defaultRotation)("maxPositions", _maxPositions)("degrees", _degrees);
    fields("positionsCountOnRadius", _positionsCountOnRadius)("radiuses", _radiuses);
}

void SpawnWithResializablePoints::Describe(Fields& fields) {
    fields("positions", _positions);
}
