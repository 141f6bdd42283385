// The feedback steps that push an object away from its rest by `amount` times `curve` times the intensity.
// The default curve is a kick and back; one that does not end at 0 leaves the object there until Stop or the next play.
#pragma once

#include "engine/feedback/Feedback.h"
#include "engine/tween/Curve.h"
#include "engine/tween/TweenHandle.h"

class Displacement;

class MotionFeedback : public Feedback {
public:
    Vec3 Amount() const { return _amount; }
    // Counts at once, also in the middle of a play.
    void SetAmount(Vec3 amount) { _amount = amount; }

    void Describe(Fields& fields) override;

protected:
    Curve _curve{{0, 0}, {0.2f, 1, Ease::OutQuad}, {1, 0, Ease::InOutQuad}};

private:
    void Play(const FeedbackCue& cue) override;
    void Stop() override;
    virtual void Push(Displacement& target, Vec3 amount, float seconds) const = 0;

    Ref<SceneObject> _target;
    Vec3 _amount{0};
    float _duration = 0.25f;
    bool _loop = false;
    bool _unscaled = false;

    Ref<Displacement> _displacement;
    TweenHandle _motion;
};

// The amount is an offset in the parent's space.
class PositionFeedback : public MotionFeedback {
    void Push(Displacement& target, Vec3 amount, float seconds) const override;
};

// The amount is in degrees about the object's own axes.
class RotationFeedback : public MotionFeedback {
    void Push(Displacement& target, Vec3 amount, float seconds) const override;
};

// The amount is a share of the object's scale: 0.1 is a tenth larger, -1 is gone.
class ScaleFeedback : public MotionFeedback {
    void Push(Displacement& target, Vec3 amount, float seconds) const override;
};

// Trembles by up to the amount, `frequency` swings a second. Its default curve dies away.
class ShakeFeedback : public MotionFeedback {
public:
    ShakeFeedback() { _curve = {{0, 1}, {1, 0, Ease::OutQuad}}; }
    void Describe(Fields& fields) override;

private:
    void Push(Displacement& target, Vec3 amount, float seconds) const override;

    float _frequency = 30;
};
