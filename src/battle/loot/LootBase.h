// A pick-up: it jumps out, spins and waits, then flies to its target and is taken there.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/tween/Curve.h"
#include "engine/tween/TweenHandle.h"

class LootBase : public Component, public TriggerListener {
public:
    enum class MoveTargetType { World, UI };

    Event<> OnTaken, OnMoveStarted, OnPlayerTouched, OnDropFinished;

    bool DropOnStart = true;
    // Touched by the player, it flies to the player instead.
    bool MoveToPicker = true;
    bool ShouldJump = false;
    bool OnGround = false;
    bool AutoMove = true;
    float DropDelay = 0;
    // Zero for any direction.
    Vec3 JumpDirection{0};
    Ref<SceneObject> Target;
    Vec3 TargetOffset{0};
    MoveTargetType TargetType = MoveTargetType::World;

    bool IsTouched() const { return _isTouched; }
    bool IsTaken() const { return _isTaken; }

    void MoveToTarget();
    // One more hop, with a bounce.
    void JumpTowards(Vec3 translation);

protected:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    void OnTriggerEnter(Collider& other) override;
    Routine Drop();
    Routine Move();
    void OnTake();
    Vec3 Landing(Vec3 point) const;
    Vec3 Goal() const;

    Ref<SceneObject> _view;
    float _rotationSpeed = 180;
    float _jumpDuration = 1;
    Vec2 _jumpRadius{0.9f, 1.5f};
    Vec2 _jumpPower{1.2f, 1.4f};
    Curve _jumpCurve;
    float _waitDuration = 1;
    float _moveDuration = 1;
    Ease _worldMoveEase = Ease::Linear;
    Ease _uiMoveEase = Ease::InQuad;
    Template<> _destroyFx;

    RoutineHandle _move;
    TweenHandle _jump;
    bool _isTouched = false;
    bool _isTaken = false;
};
