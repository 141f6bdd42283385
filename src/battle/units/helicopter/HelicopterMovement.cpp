/*
 * Each Tick first turns the view to the target and then moves the follower along its path, so the
 * bank comes from the speed that the Tick before has set. Move alternates between a run, as long
 * as the movement timer, and a hover, as long as the waiting timer. Init has to come first, since
 * LookAtTarget reads the target without a check.
 */
#include "battle/units/helicopter/HelicopterMovement.h"

#include "battle/props/PathFollower.h"
#include "battle/target/MainFarmPoint.h"
#include "engine/math/Random.h"

namespace {
constexpr float SPEED_UP_PATH_POINT = 0.25f;
constexpr float SLOW_DOWN_PATH_POINT = 0.75f;
constexpr float BANK_DEGREES_PER_SECOND = 100;
}  // namespace

void HelicopterMovement::Describe(Fields& fields) {
    fields("randomDirection", _randomizeDirectionAfterWaiting)("randomSpeed", _randomizeMovementSpeedAfterWaiting);
    fields("speedRange", _speedRange)("speed", _defaultMovementSpeed)("inclination", _inclinationAngle);
    fields("view", _view)("follower", _follower);
}

void HelicopterMovement::Init(MainFarmPoint* target) {
    _target = target;
    _follower->FollowSpeed = _maximumMovementSpeed = _defaultMovementSpeed;
    _follower->SetPercent(0);
}

void HelicopterMovement::SyncTiming(float movement, float waiting) {
    _movementTimer.Reset(movement);
    _waitingTimer.Reset(waiting);
}

void HelicopterMovement::Tick(float delta) {
    LookAtTarget();
    Move(delta);
}

void HelicopterMovement::Move(float delta) {
    if (_movementTimer.IsCompleted()) {
        if (!_waitingTimer.IsCompleted()) return _waitingTimer.Tick(delta);
        // Drawn once the hover is over. This call moves nothing, and the new run starts with the
        // next one.
        _maximumMovementSpeed =
            _randomizeMovementSpeedAfterWaiting ? Random::Range(_speedRange.x, _speedRange.y) : _defaultMovementSpeed;
        _movementTimer.Reset();
        _waitingTimer.Reset();
        return;
    }
    _movementTimer.Tick(delta);
    const float progress = _movementTimer.Progress();
    // Ramps up over the first quarter of a run and down over the last: progress 0.125 and 0.875
    // both give half the top speed, and 1 gives the standstill for the hover.
    _follower->FollowSpeed = _maximumMovementSpeed * std::min(InverseLerp(0, SPEED_UP_PATH_POINT, progress),
                                                              InverseLerp(1, SLOW_DOWN_PATH_POINT, progress));
    // The speed has just reached zero, so the direction changes without a jolt.
    if (_movementTimer.IsCompleted())
        _follower->IsForward = _randomizeDirectionAfterWaiting ? Random::Range(0, 100) <= 50 : !_follower->IsForward;
}

void HelicopterMovement::LookAtTarget() {
    const bool isGoingRight = glm::cross(_view->Forward(), _follower->Heading()).y > 0;
    const float bank = Clamp01(_follower->FollowSpeed / _maximumMovementSpeed) * _inclinationAngle;
    const Vec3 up = AngleAxis(isGoingRight ? -bank : bank, _view->Forward()) * UP_AXIS;
    const Vec3 forward = _target->Object()->Position() - Position();
    // Both rotations point the nose at the target and differ only in roll, so the limit slows the
    // banking and not the aim.
    _view->SetRotation(RotateTowards(LookRotation(forward, _view->Up()), LookRotation(forward, up),
                                     BANK_DEGREES_PER_SECOND * Time::Delta()));
}
