/*
 * A squad's run to its slot is one tween sequence, and the squad counts as in position whenever
 * that sequence isn't playing. Farm drops the shot during a run; otherwise the model attacks with
 * a hit from FarmInfoGenerator, which has to be set beforehand.
 */
#include "battle/units/soldiers/SimpleClicker.h"

#include "battle/target/MainFarmPoint.h"
#include "battle/units/formation/SimpleModelController.h"
#include "engine/tween/Tweens.h"

void SimpleClicker::Farm() {
    if (IsOnTargetPointPosition()) _modelController->Attack(_target, FarmInfoGenerator(GetData()));
}

void SimpleClicker::SetTargetFarm(MainFarmPoint* target) {
    _target = target;
    FaceTarget();
}

void SimpleClicker::FaceTarget() {
    if (_target) TurnTo(_target->Object()->Position());
}

void SimpleClicker::SetTargetPosition(Vec3 slot) {
    constexpr float RUN_SPEED = 6;
    // Stored before the early exit, because ReturnToSlot runs back to it.
    _targetPosition = slot;
    if (Approximately(Object()->Position(), slot)) return;
    _moveSeq.Kill();
    _lookTween.Kill();
    // At a speed of 6, a slot 12 away takes 2 seconds. The interval at the end keeps the sequence
    // playing, and the squad from firing, for one more second while it turns to the target.
    _moveSeq =
        Tweens::NewSequence(this)
            .AppendCallback([this] { _modelController->OnRegroup(); })
            .Append(Tweens::Move(this, slot, glm::distance(Object()->Position(), slot) / RUN_SPEED, Ease::Linear))
            .Join(Tweens::LookAt(this, slot, 1, TurnAbout::Vertical, Ease::OutExpo))
            .AppendCallback([this] {
                _modelController->OnPosition();
                FaceTarget();
            })
            .AppendInterval(1);
}

void SimpleClicker::SetPositionInstant(Vec3 slot) {
    // A run still under way would pull the squad off its new place.
    _moveSeq.Kill();
    FormationUnit::SetPositionInstant(slot);
}
