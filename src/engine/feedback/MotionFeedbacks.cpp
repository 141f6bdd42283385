/*
 * Drives a Displacement with a tween that runs from 0 to 1 over the duration. Each tick evaluates
 * the curve and hands the result to the subclass's Push, which picks position, rotation or scale.
 * The step names itself as the source, so its new push replaces its last one while those of other
 * steps add up.
 */
#include "engine/feedback/MotionFeedbacks.h"

#include "engine/feedback/Displacement.h"
#include "engine/tween/Tweens.h"

void MotionFeedback::Describe(Fields& fields) {
    Feedback::Describe(fields);
    fields("target", _target)("amount", _amount)("duration", _duration)("curve", _curve)("loop", _loop);
    fields("unscaled", _unscaled);
}

void MotionFeedback::Play(const FeedbackCue& cue) {
    _displacement = cue.Or(_target)->GetOrAddComponent<Displacement>();

    // The intensity is fixed for this play, but the amount is read at each tick, so SetAmount
    // counts midway.
    const auto show = [this, intensity = cue.intensity](float t) {
        if (_displacement) Push(*_displacement, _amount * _curve.Evaluate(t) * intensity, t * _duration);
    };
    show(0);
    _motion.Kill();
    // Linear, because the curve already does the shaping.
    _motion = Tweens::Value(this, 0, 1, _duration, show, Ease::Linear).SetUnscaled(_unscaled);
    if (_loop) _motion.SetLoops(TweenHandle::FOREVER);
}

// A zero push withdraws this step's share only. The player has killed the tween by then, or its
// next tick would push again.
void MotionFeedback::Stop() {
    if (_displacement) Push(*_displacement, Vec3(0), 0);
}

void PositionFeedback::Push(Displacement& target, Vec3 amount, float) const {
    target.Shift(*this, amount);
}

void RotationFeedback::Push(Displacement& target, Vec3 amount, float) const {
    target.Turn(*this, amount);
}

void ScaleFeedback::Push(Displacement& target, Vec3 amount, float) const {
    target.Stretch(*this, amount);
}

void ShakeFeedback::Describe(Fields& fields) {
    MotionFeedback::Describe(fields);
    fields("frequency", _frequency);
}

void ShakeFeedback::Push(Displacement& target, Vec3 amount, float seconds) const {
    // Goes by seconds, not by the share of the duration, so that a longer shake does not tremble
    // more slowly.
    target.Shift(*this, amount * Tweens::Tremble(seconds * _frequency));
}
