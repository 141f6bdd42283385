/*
 * A robot drives until it is on its slot, and only there passes hits on to its model. The model
 * queues them as salvos, and a single endless routine fires them one by one from all guns.
 * Regrouping holds the queue back and reaching the position releases it, while a level-up empties
 * it.
 */
#include "battle/units/robots/RobotClicker.h"

#include "battle/target/MainFarmPoint.h"
#include "battle/units/robots/RobotGuns.h"
#include "engine/render/animation/Animator.h"

void RobotClicker::Update() {
    if (IsOnSlot()) {
        _moveSpeed = 0;
    } else {
        Drive();
    }
}

void RobotClicker::Farm(const SendFarmInfo& info) {
    if (IsOnSlot()) _modelController->Attack(_target, info);
}

void RobotClicker::SetRunAnimation() {
    DrivingUnit::SetRunAnimation();
    // Has to follow the base call, so that firing ends up allowed whatever that call did. The cast
    // relies on the model being a RobotModelController.
    static_cast<RobotModelController&>(*_modelController).ForceCanAttack(true);
}

void RobotModelController::Describe(Fields& fields) {
    SimpleModelController::Describe(fields);
    fields("targetOffset", _targetOffset);
}

void RobotModelController::Awake() {
    _guns = GetComponentsInChildren<IRobotGun>();
}

void RobotModelController::Attack(MainFarmPoint* target, const SendFarmInfo& info) {
    _attacks.push_back({target, info});
    // One routine serves the whole queue; a second would fire salvos side by side and break the
    // spacing.
    if (!_attackRoutine.IsRunning()) _attackRoutine = StartRoutine(FireSalvos());
}

Routine RobotModelController::FireSalvos() {
    for (;;) {
        co_await Until([this] { return _canAttack && !_attacks.empty(); });
        const Salvo salvo = _attacks.front();
        _attacks.pop_front();
        for (IRobotGun* gun : _guns)
            if (salvo.target) gun->Shoot(salvo.target->Object()->Position() + _targetOffset, salvo.info);
        // Salvos that pile up leave a second apart: three queued at once take two seconds from
        // first to last.
        co_await Seconds(1);
    }
}

void RobotModelController::OnLevelUp() {
    SimpleModelController::OnLevelUp();
    _attacks.clear();
}

void RobotModelController::OnPosition() {
    _canAttack = true;
    GetComponentInChildren<Animator>()->SetBool("Walking", false);
}

void RobotModelController::OnRegroup() {
    _canAttack = false;
    _gunIndex = 0;
    GetComponentInChildren<Animator>()->SetBool("Walking", true);
}
