// The feedback steps that switch or start something else in the scene.
#pragma once

#include "engine/feedback/Feedback.h"
#include "engine/tween/TweenHandle.h"

class Animator;
class MeshRenderer;
class ParticleSystem;

// Switches an object on or off: for good, or with a `duration` for that long.
class ActivateFeedback : public Feedback {
    void Describe(Fields& fields) override;
    void Play(const FeedbackCue& cue) override;
    void Stop() override;

    Ref<SceneObject> _target;
    bool _active = true;
    float _duration = 0;

    Ref<SceneObject> _toSwitchBack;
    TweenHandle _timer;
};

// Lays a colour over every model under the target and lets it fade.
class FlashFeedback : public Feedback {
    void Describe(Fields& fields) override;
    void Play(const FeedbackCue& cue) override;
    void Stop() override;
    void Show(float amount) const;

    Ref<SceneObject> _target;
    Color _color;
    float _amount = 0.5f;
    float _duration = 0.15f;

    std::vector<Ref<MeshRenderer>> _lit;
    TweenHandle _fade;
};

// Plays an effect, or with `stop` ends it. `atPosition` first moves it to where the feedback is played.
class ParticlesFeedback : public Feedback {
    void Describe(Fields& fields) override;
    void Play(const FeedbackCue& cue) override;
    void Stop() override;

    Ref<ParticleSystem> _target;
    bool _stop = false;
    bool _atPosition = false;
};

// Leaves a copy of an effect where the feedback is played. It outlives the player and goes when it has burnt out.
class SpawnFeedback : public Feedback {
    void Describe(Fields& fields) override;
    void Play(const FeedbackCue& cue) override;

    Template<ParticleSystem> _effect;
    Vec3 _offset{0};
    float _scale = 1;
};

// Sets an animator's `trigger` or plays its `state`.
class AnimatorFeedback : public Feedback {
    void Describe(Fields& fields) override;
    void Play(const FeedbackCue& cue) override;

    Ref<Animator> _target;
    std::string _trigger;
    std::string _state;
};

class CameraShakeFeedback : public Feedback {
    void Describe(Fields& fields) override;
    void Play(const FeedbackCue& cue) override;

    float _amount = 0.3f;
    float _duration = 0.35f;
};
