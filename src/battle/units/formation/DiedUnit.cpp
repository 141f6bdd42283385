/*
 * Shows a fallen unit's body for three seconds and hides it again, or destroys the object if its
 * model has gone.
 */
#include "battle/units/formation/DiedUnit.h"

#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/MotionFeedbacks.h"
#include "engine/math/Random.h"

void DiedUnit::Describe(Fields& fields) {
    fields("dieFeedback", _dieFeedback);
}

void DiedUnit::Die() {
    // An earlier routine left running would hide the body in the middle of its new fall.
    _dying.Stop();
    _dying = StartRoutine(LieThere());
}

Routine DiedUnit::LieThere() {
    Hide();  // starts its clip afresh when it falls again
    Show();
    _dieFeedback->Play();
    co_await Seconds(3);
    Hide();
    if (_isOrphan) Object()->Destroy();
}

void DiedUnit::RemoveWhenDone() {
    _isOrphan = true;
    if (!_dying.IsRunning()) Object()->Destroy();
}

void DiedTank::Describe(Fields& fields) {
    DiedUnit::Describe(fields);
    fields("rotateRange", _randomRotateRange);
}

void DiedTank::Die() {
    const float angle = Random::Range(_randomRotateRange.x, _randomRotateRange.y);
    // Set before the base class plays the feedback; an angle of 16 gives {0, 16, 8}.
    _dieFeedback->FindStep<RotationFeedback>()->SetAmount({0, angle, angle / 2});
    DiedUnit::Die();
}
