/*
 * Flies a pooled rocket along a bent path and delivers its hit at the end. Init picks a random
 * bend and starts the Fly routine, which moves the rocket frame by frame, calls Hit once and then
 * returns the object to the pool.
 */
#include "battle/projectiles/Rocket.h"

#include "battle/level/Level.h"
#include "battle/target/MainFarmPoint.h"
#include "core/G.h"
#include "engine/math/Random.h"
#include "foundation/pool/Assets.h"
#include "foundation/pool/PooledEffects.h"
#include "foundation/scene/VectorExtensions.h"

void Rocket::Describe(Fields& fields) {
    fields("impact", _impactVfx)("body", _body)("sideways", _rightOffset)("upwards", _upOffset)("moveTime", _moveTime);
}

void Rocket::Init(Vec3 target, SendFarmInfo info) {
    const Vec3 start = Object()->Position();
    const Vec3 up = UP_AXIS * Random::Range(_upOffset.x, _upOffset.y);
    Vec3 side = Normalized(glm::cross(target - start, UP_AXIS)) * Random::Range(_rightOffset.x, _rightOffset.y);
    if (Random::Range(0, 100) > 50) side = -side;
    _lastFarmInfo = std::move(info);
    StartRoutine(Fly((start + target) / 2.f - side + up, target));
}

Routine Rocket::Fly(Vec3 control, Vec3 target) {
    const Vec3 start = Object()->Position();
    if (_body) _body->SetActive(true);
    for (float elapsed = 0; elapsed < _moveTime; elapsed += Time::Delta()) {
        const float t = elapsed / _moveTime;
        // Nested lerps give a quadratic Bezier curve. Halfway, the control point has a weight of
        // one half, so one that lies 4 units off the straight line bows the path by 2.
        Object()->SetPosition(Lerp(Lerp(start, control, t), Lerp(control, target, t), t));
        Object()->LookAt(target);
        co_await NextFrame();
    }
    Hit();
    // The object has to outlive its hidden body for a moment, or the trail would vanish with it.
    co_await Seconds(0.5);
    Assets::Release(this);
}

void Rocket::Hit() {
    constexpr float SCATTER = 6;
    const Ref<MainFarmPoint> receiver = G::GetLevel()->CurrentTarget();
    SendFarmInfo hit = _lastFarmInfo;
    // The scatter of up to 6 units is added in world space, before the point is turned into the
    // receiver's space.
    hit.LocalPosition = receiver->Object()->InverseTransformPoint(
        Object()->Position() + Extensions::FromXY(Random::InsideUnitCircle() * SCATTER));
    receiver->TakeFarmInfo(hit);
    if (_hitCallback) _hitCallback(hit);
    if (_body) _body->SetActive(false);
    if (_impactVfx) PlayPooledEffect(_impactVfx, Object()->Position());
}
