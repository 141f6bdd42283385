/*
 * Plays a model's effects and manages the body it leaves behind. The body belongs to the level and
 * not to the model, so its removal has to be asked for when the model goes.
 */
#include "battle/units/formation/SimpleModelController.h"

#include "battle/level/Level.h"
#include "battle/units/formation/DiedUnit.h"
#include "core/G.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "foundation/pool/Assets.h"
#include "foundation/scene/SceneExtensions.h"

void SimpleModelController::Describe(Fields& fields) {
    fields("speedUp", _speedUpFeedback)("speedDown", _disableSpeedUpFeedback);
    fields("attackUp", _attackUpFeedback)("attackDown", _disableAttackUpFeedback);
    fields("levelUp", _levelUpFeedback)("fallen", _diedUnitPrefab);
}

void SimpleModelController::Play(FeedbackPlayer* feedback) {
    if (feedback) feedback->Play();
}

void SimpleModelController::OnLevelUp() {
    Play(_levelUpFeedback);
}

// The body is made at the first death and reused for later ones, so a model has one at most.
void SimpleModelController::PlayDeath() {
    // Under the level, so that it stays behind when the unit moves on.
    if (!_diedUnit) _diedUnit = Assets::Create(_diedUnitPrefab, G::GetLevel()->Object());
    Extensions::ReplicatePositionAndRotation(_diedUnit->Object(), Object());
    _diedUnit->Die();
}

void SimpleModelController::OnDestroy() {
    if (_diedUnit) _diedUnit->RemoveWhenDone();
}

// The `Ref` is tested at each call because a projectile can land after a tier change has destroyed
// the model that fired it.
std::function<void(const SendFarmInfo&)> SimpleModelController::SendFarmInfoEvent() {
    return [self = Ref<SimpleModelController>(this)](const SendFarmInfo& info) {
        if (self) self->OnSendFarmInfo(info);
    };
}
