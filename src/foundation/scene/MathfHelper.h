// Interception of a target that moves in a straight line, and nearest points on lines.
#pragma once

#include "engine/math/Math.h"

namespace MathfHelper {
// False, with both roots -1, when there is no real root.
bool QuadraticSolver(float a, float b, float c, float& t1, float& t2);

struct Chase {
    Vec3 startTargetPosition;
    // A unit vector.
    Vec3 targetMoveDirection;
    float targetMoveSpeed;
    Vec3 hauntingPoint;
    float haunterSpeed;
};

// -1 when the target gets away.
float TimeForCatchUpToThePoint(const Chase& chase);
Vec3 CalculateTargetPositionForCatchUp(const Chase& chase);
// Not normalised.
Vec3 CalculateMoveDirectionForCatchUp(const Chase& chase);
bool CanCatchUpToThePoint(const Chase& chase);
bool CanCatchUpToThePoint(const Chase& chase, float& time);
bool CanCatchUpToThePoint(const Chase& chase, Vec3& hitPoint);

// How many `direction`s from `origin` the foot of the perpendicular from `position` lies.
float GetUForIntersectPoint(Vec3 position, Vec3 origin, Vec3 direction);
bool IsCorrectUForPerpendicular(float u);
// On the whole line, behind the origin too.
Vec3 NearestPointInRay(Vec3 position, Vec3 origin, Vec3 direction);
Vec3 NearestPointInLineSegment(Vec3 position, Vec3 startPoint, Vec3 endPoint);
// False, with a zero result, when the foot lies outside the segment.
bool TryGetPerpendicularPointInLineFromPosition(Vec3 position, Vec3 startPoint, Vec3 endPoint, Vec3& result);
bool HasPerpendicularToLine(Vec3 position, Vec3 startPoint, Vec3 endPoint);
}  // namespace MathfHelper
