/*
 * Keeps a unit's model matched to its tier and moves the unit between slot, target and battlefield
 * edge. Whatever changes the tier ends in `ChangeModelController`, which swaps the model object,
 * and animation calls go to whichever model is current, so `SetData` has to run before them.
 * `DrivingUnit` adds travel: a new slot or target starts a turn towards the slot, and `Drive` then
 * covers the distance step by step.
 */
#include "battle/units/formation/FormationUnit.h"

#include "battle/target/MainFarmPoint.h"
#include "battle/units/formation/SimpleModelController.h"
#include "engine/tween/Tweens.h"
#include "foundation/pool/Assets.h"

void FormationUnit::Describe(Fields& fields) {
    fields("tierModels", _tierModels)("model", _modelController);
}

// Tiers above `MaxTier` are cut to it, so 7 becomes 4, since the tier picks the model to load.
void FormationUnit::SetData(DataUnit data) {
    _data = std::move(data);
    _data.tier = std::min(_data.tier, MaxTier);
    ChangeModelController();
}

void FormationUnit::IncTier() {
    if (!IsLastTier()) SetData({_data.ownerType, Tier() + 1});
}

// The tier's number ends the path, so tier 3 loads `_tierModels` followed by "3". The old model is
// destroyed, so a reference taken from `Model()` earlier must be fetched again. The unit's first
// child has to exist, as it holds the model.
void FormationUnit::ChangeModelController() {
    if (_modelController) _modelController->Object()->Destroy();
    _modelController =
        Assets::Create<SimpleModelController>(fmt::format("{}{}", _tierModels, Tier()), Object()->Children().at(0));
    OnModelChanged();
}

void FormationUnit::SetPositionInstant(Vec3 slot) {
    _targetPosition = slot;
    Object()->SetPosition(slot);
}

void FormationUnit::LookAtTargetInstant() {
    if (_target) LookAtDirectionInstant(_target->Object()->Position() - Object()->Position());
}

void FormationUnit::LookAtDirectionInstant(Vec3 direction) {
    _lookTween.Kill();
    Object()->SetRotation(LookRotation(direction));
}

void FormationUnit::TurnTo(Vec3 point) {
    _lookTween.Kill();
    _lookTween = Tweens::LookAt(this, point, 1, TurnAbout::Vertical);
}

void FormationUnit::SetRunAnimation() {
    _modelController->OnRegroup();
}

void FormationUnit::SetIdleAnimation() {
    _modelController->OnPosition();
}

// The death comes first because the body copies the model's place, which the jump to `entry`
// changes.
void FormationUnit::ImitationKill(Vec3 entry) {
    _modelController->PlayDeath();
    Object()->SetPosition(entry);
    ReturnToSlot();
}

void DrivingUnit::SetTargetFarm(MainFarmPoint* target) {
    _target = target;
    if (_moveSpeed != 0 && !IsOnSlot()) ReturnToSlot();
}

void DrivingUnit::SetTargetPosition(Vec3 slot) {
    if (Approximately(slot, _targetPosition)) return;
    _targetPosition = slot;
    ReturnToSlot();
}

// Without a target only the slot is remembered; `SetTargetFarm` calls this again once there is
// one.
void DrivingUnit::ReturnToSlot() {
    if (!_target) return;
    TurnTo(_targetPosition);
    _modelController->OnRegroup();
}

bool DrivingUnit::IsOnSlot() const {
    return glm::distance(Object()->Position(), _targetPosition) < 0.1f;
}

// Speed heads for 8, or for 3 within 2 units of the slot, changing by at most 4 a second: going
// from 3 to 8 takes 1.25 seconds.
void DrivingUnit::Drive() {
    const float wantedSpeed = glm::distance(Object()->Position(), _targetPosition) <= 2 ? 3 : 8;
    const float acceleration = 4 * Time::Delta();
    _moveSpeed += std::clamp(wantedSpeed - _moveSpeed, -acceleration, acceleration);
    Object()->SetPosition(MoveTowards(Object()->Position(), _targetPosition, _moveSpeed * Time::Delta()));
    if (!IsOnSlot()) return;
    _modelController->OnPosition();
    if (_target) TurnTo(_target->Object()->Position());
}
