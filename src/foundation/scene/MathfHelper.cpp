/*
 * Solves when and where a pursuer at constant speed meets a target on a straight course, and
 * projects points onto lines. The chase functions all rest on TimeForCatchUpToThePoint, whose -1
 * means no meeting. The line functions all rest on GetUForIntersectPoint, which gives the foot of
 * the perpendicular as a fraction of the direction.
 */
#include "foundation/scene/MathfHelper.h"

namespace MathfHelper {
bool QuadraticSolver(float a, float b, float c, float& t1, float& t2) {
    const float discriminant = b * b - 4 * a * c;
    t1 = t2 = -1;
    // Written as a negation so that a NaN, which fails every comparison, is turned away as well.
    if (!(discriminant >= 0)) return false;
    t1 = (std::sqrt(discriminant) - b) / (2 * a);
    t2 = (-b - std::sqrt(discriminant)) / (2 * a);
    return true;
}

float TimeForCatchUpToThePoint(const Chase& chase) {
    const Vec3 gap = chase.hauntingPoint - chase.startTargetPosition;
    // At time t the target's distance from the pursuer's start must equal haunterSpeed * t.
    // Squaring both sides gives a * t² + b * t - |gap|² = 0; the direction drops out of `a`
    // because it has length 1. Example: a target at 0 moves along x at speed 1, the pursuer waits
    // at x = 3 with speed 2. Then a = 3, b = 6, c = -9, the roots are 1 and -3, and they meet at x
    // = 1 after 1.
    const float a = chase.haunterSpeed * chase.haunterSpeed - chase.targetMoveSpeed * chase.targetMoveSpeed;
    const float b = 2 * chase.targetMoveSpeed * glm::dot(chase.targetMoveDirection, gap);
    float t1, t2;
    if (!QuadraticSolver(a, b, -SqrMagnitude(gap), t1, t2) || (t1 < 0 && t2 < 0)) return -1;
    // A slower pursuer can have two meetings ahead, and the sooner counts. Otherwise the larger
    // root is the one that is not in the past.
    return t1 > 0 && t2 > 0 ? std::min(t1, t2) : std::max(t1, t2);
}

// Without a meeting the time is -1, which gives a point behind the target's start. The result has
// a meaning only when CanCatchUpToThePoint holds.
Vec3 CalculateTargetPositionForCatchUp(const Chase& chase) {
    return chase.startTargetPosition +
           chase.targetMoveDirection * chase.targetMoveSpeed * TimeForCatchUpToThePoint(chase);
}

Vec3 CalculateMoveDirectionForCatchUp(const Chase& chase) {
    return CalculateTargetPositionForCatchUp(chase) - chase.hauntingPoint;
}

bool CanCatchUpToThePoint(const Chase& chase) {
    return TimeForCatchUpToThePoint(chase) >= 0;
}

bool CanCatchUpToThePoint(const Chase& chase, float& time) {
    time = TimeForCatchUpToThePoint(chase);
    return time >= 0;
}

bool CanCatchUpToThePoint(const Chase& chase, Vec3& hitPoint) {
    const float time = TimeForCatchUpToThePoint(chase);
    hitPoint = chase.startTargetPosition + Normalized(chase.targetMoveDirection) * chase.targetMoveSpeed * time;
    return time >= 0;
}

float GetUForIntersectPoint(Vec3 position, Vec3 origin, Vec3 direction) {
    // For the position (3, 4, 0) and the direction (10, 0, 0) from zero this is 30 / 100 = 0.3. A
    // direction of zero length gives 0 / 0, a NaN, which IsCorrectUForPerpendicular rejects.
    return glm::dot(position - origin, direction) / SqrMagnitude(direction);
}

bool IsCorrectUForPerpendicular(float u) {
    return u >= 0 && u <= 1;
}

Vec3 NearestPointInRay(Vec3 position, Vec3 origin, Vec3 direction) {
    return origin + direction * GetUForIntersectPoint(position, origin, direction);
}

Vec3 NearestPointInLineSegment(Vec3 position, Vec3 startPoint, Vec3 endPoint) {
    return Lerp(startPoint, endPoint, GetUForIntersectPoint(position, startPoint, endPoint - startPoint));
}

bool TryGetPerpendicularPointInLineFromPosition(Vec3 position, Vec3 startPoint, Vec3 endPoint, Vec3& result) {
    const bool inside = HasPerpendicularToLine(position, startPoint, endPoint);
    result = inside ? NearestPointInLineSegment(position, startPoint, endPoint) : Vec3(0);
    return inside;
}

bool HasPerpendicularToLine(Vec3 position, Vec3 startPoint, Vec3 endPoint) {
    return IsCorrectUForPerpendicular(GetUForIntersectPoint(position, startPoint, endPoint - startPoint));
}
}  // namespace MathfHelper
