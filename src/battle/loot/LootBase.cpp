/*
 * Carries a pick-up from its drop to its taking in two routines. Drop, begun by Start if
 * DropOnStart is set, waits, hops and, with AutoMove, calls MoveToTarget; a touch by the player or
 * outside code may call it sooner. Move then flies towards Goal and ends in OnTake. The handles
 * _jump and _move join the two: a flight cuts the hop short, and a second flight can't start while
 * one is running.
 */
#include "battle/loot/LootBase.h"

#include "battle/camera/CameraManager.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "foundation/pool/PooledEffects.h"
#include "foundation/scene/CanvasExtensions.h"
#include "foundation/scene/VectorExtensions.h"

namespace {
float Within(Vec2 range) {
    return Random::Range(range.x, range.y);
}
}  // namespace

void LootBase::Describe(Fields& fields) {
    fields("view", _view)("rotationSpeed", _rotationSpeed)("dropOnStart", DropOnStart)("moveToPicker", MoveToPicker);
    fields("jumpDuration", _jumpDuration)("jumpRadius", _jumpRadius)("jumpPower", _jumpPower)("jumpCurve", _jumpCurve);
    fields("waitDuration", _waitDuration)("moveDuration", _moveDuration)("worldEase", _worldMoveEase)("uiEase",
                                                                                                      _uiMoveEase);
    fields("takenEffect", _destroyFx);
}

void LootBase::Start() {
    Object()->SetLocalRotation(AngleAxis(static_cast<float>(Random::Range(0, 360)), UP_AXIS));
    // One full turn, repeated: at 180 degrees a second it lasts 360 / 180 = 2 seconds. The speed
    // divides, so it must not be 0.
    Tweens::LocalRotateBy(this, {0, 360, 0}, 360 / _rotationSpeed, Ease::Linear).SetLoops(TweenHandle::FOREVER);
    if (DropOnStart) StartRoutine(Drop());
}

Routine LootBase::Drop() {
    // Lifts the view by half the model's height, so that a model centred on its origin stands on
    // the ground instead of sinking in. Move takes the lift back.
    if (const auto* model = _view->GetComponentInChildren<MeshRenderer>())
        _view->SetLocalPosition(UP_AXIS * model->GetBounds().Size().y / 2.f);
    if (DropDelay > 0) co_await Seconds(DropDelay);
    if (ShouldJump) {
        // A random direction is flattened from a point inside the unit sphere, so it is usually
        // shorter than 1 and shortens the hop: length 0.5 with radius 1.2 lands 0.6 away.
        const Vec3 direction = JumpDirection != Vec3(0) ? JumpDirection : Extensions::ToXZ(Random::InsideUnitSphere());
        const Vec3 landing = Landing(Object()->Position() + direction * Within(_jumpRadius));
        _jump = Tweens::Jump(this, landing, Within(_jumpPower), 1, _jumpDuration).SetEase(_jumpCurve);
        co_await _jump;
    }
    if (AutoMove) {
        co_await Seconds(_waitDuration * Random::Range(0.5f, 1.5f));
        // If a touch has already begun the flight, this call changes nothing and the next line
        // waits for that flight.
        MoveToTarget();
        co_await _move;
    }
    OnDropFinished();
}

Vec3 LootBase::Landing(Vec3 point) const {
    // The ray starts one unit above the point, so ground that rises a little higher than the point
    // is still hit. With no hit the point stays as it is.
    const auto ground = OnGround ? Physics::Raycast({point + UP_AXIS, -UP_AXIS}, Layers::Mask("Ground")) : std::nullopt;
    return ground ? ground->point : point;
}

void LootBase::MoveToTarget() {
    if (Target && !_move.IsRunning() && !_isTaken) _move = StartRoutine(Move());
}

Routine LootBase::Move() {
    // The hop and the flight both write the position, so the hop has to end first.
    _jump.Kill();
    OnMoveStarted();
    const bool toCanvas = TargetType == MoveTargetType::UI;
    if (toCanvas)
        for (auto* model : _view->GetComponentsInChildren<MeshRenderer>()) model->SetCastsShadow(false);
    Tweens::LocalMoveY(_view, 0, _moveDuration / 2);
    const Vec3 start = Object()->Position();
    // The start is fixed but Goal is asked at each step, so a moving target is still met when t
    // reaches 1.
    const TweenHandle flight = Tweens::Value(
        this, 0, 1, _moveDuration, [this, start](float t) { Object()->SetPosition(Lerp(start, Goal(), t)); },
        toCanvas ? _uiMoveEase : _worldMoveEase);
    co_await flight;
    OnTake();
}

Vec3 LootBase::Goal() const {
    // With the target gone, the pick-up is its own goal: the flight runs out where it is and still
    // ends in OnTake.
    if (!Target) return Object()->Position();
    if (TargetType == MoveTargetType::World) return Target->Position() + TargetOffset;
    // Under the counter, at the pick-up's own depth; found anew each step, since the camera may be moving.
    const float depth = CameraManager::Main()->WorldToViewportPoint(Object()->Position()).z;
    return CanvasExtensions::CanvasToWorldPosition(Vec2(Target->Position() + TargetOffset), depth);
}

void LootBase::OnTake() {
    Object()->Destroy();
    if (_destroyFx) PlayPooledEffect(_destroyFx, Object()->Position() + 0.3f * UP_AXIS);
    // Listeners still see IsTaken() as false, since the flag is set after them.
    OnTaken();
    _isTaken = true;
}

void LootBase::OnTriggerEnter(Collider& other) {
    if (_isTouched || other.Object()->Tag() != "Player") return;
    if (MoveToPicker) {
        // A flight already under way turns to the player too, because Goal reads these fields at
        // each step; its easing stays the one chosen at the start.
        TargetType = MoveTargetType::World;
        Target = other.Object();
        TargetOffset = other.Center();
    }
    OnPlayerTouched();
    MoveToTarget();
    _isTouched = true;
}

void LootBase::JumpTowards(Vec3 translation) {
    if (_isTouched) return;
    // Both landings are measured from here: a translation of 2 touches down at 1.5, then at 2 with
    // half the power.
    const Vec3 from = Object()->Position();
    const float power = Within(_jumpPower);
    _jump = Tweens::NewSequence(this)
                .Append(Tweens::Jump(this, Landing(from + 0.75f * translation), power, 1, _jumpDuration / 2))
                .Append(Tweens::Jump(this, Landing(from + translation), power / 2, 1, _jumpDuration, Ease::OutBounce));
}
