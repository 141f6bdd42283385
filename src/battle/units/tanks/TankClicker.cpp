/*
 * Runs one tank: it drives until it stands on its slot, then fires whenever its own timer
 * completes. A shot asks GeneratorFarmInfo for a hit of the tank's tier, and the model sends it
 * off with a pooled rocket. The landed hit comes back through the model's event and is raised
 * again as the tank's own. Target, generator and delay range must be set before the tank reaches
 * its slot, as firing uses them unchecked.
 */
#include "battle/units/tanks/TankClicker.h"

#include "battle/projectiles/Rocket.h"
#include "battle/target/MainFarmPoint.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/math/Random.h"
#include "foundation/pool/Assets.h"
#include "services/sound/Sound.h"

void TankClicker::Tick(float attackSpeedMultiplier) {
    if (!IsOnSlot()) return Drive();
    _shootTimer->Tick(Time::Delta() * attackSpeedMultiplier);
    if (!_shootTimer->IsCompleted()) return;
    Farm();
    _shootTimer->Reset(Random::Range(_shootDelayRange.x, _shootDelayRange.y));
    _moveSpeed = 0;
}

void TankClicker::Farm() {
    if (IsOnSlot()) _modelController->Attack(_target, GeneratorFarmInfo(static_cast<int>(Tier())));
}

void TankClicker::SetShootDelayRange(Vec2 range) {
    // A new range leaves the running timer alone and counts from the reset after the next shot.
    _shootDelayRange = range;
    if (!_shootTimer) _shootTimer.emplace(range.x, range.y);
}

void TankClicker::SetTargetFarm(MainFarmPoint* target) {
    DrivingUnit::SetTargetFarm(target);
    AimTurret();
}

void TankClicker::OnModelChanged() {
    // The event belongs to the model, so a new model has to be connected again.
    _modelController->OnSendFarmInfo.Connect(this, [this](const SendFarmInfo& hit) { OnSendFarmInfo(hit); });
    AimTurret();
}

void TankClicker::AimTurret() const {
    auto& model = static_cast<TankModelController&>(*_modelController);
    model.LookTransform = _target ? _target->Object() : nullptr;
    model.ResetShootFeedback();
}

void TankModelController::Describe(Fields& fields) {
    SimpleModelController::Describe(fields);
    fields("head", _head)("shootPoint", _shootPoint)("rocket", _rocket)("shoot", _shootFeedback);
}

void TankModelController::Update() {
    if (LookTransform) _head->LookAt(LookTransform->Position());
}

void TankModelController::Attack(MainFarmPoint* target, const SendFarmInfo& info) {
    Sound::PlayRandomBySuffix("tankshot", 4);
    SendFarmInfo hit = info;
    hit.FeedbackIntensity = 1.4f;
    Rocket* rocket = Assets::Reuse(_rocket, _shootPoint->Position(), _shootPoint->Rotation());
    // The rocket gets the target's position at the moment of firing, not the target itself.
    rocket->Init(target->Object()->Position(), std::move(hit));
    rocket->SetHitCallback(SendFarmInfoEvent());
    _shootFeedback->Play();
}

void TankModelController::ResetShootFeedback() {
    _shootFeedback->Stop();
}
