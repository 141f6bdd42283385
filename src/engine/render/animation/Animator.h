// Plays the clips of its object's model, and its own, on the objects below it. Each clip is a state: the first plays
// at the start, and triggers, flags and the ends of clips lead to the others (see docs/models.md).
// A clip's events go as messages to this object and its ancestors. Switching the animator off resets it.
#pragma once

#include "engine/render/animation/Rig.h"
#include "engine/scene/Component.h"

class Animator : public Component {
public:
    // Starts a state, or a clip, from its beginning. An unknown name is logged as an error.
    void Play(std::string_view state) { CrossFade(state, 0); }
    void CrossFade(std::string_view state, float seconds);
    // Stops playing and holds a mix of two states, each at a share of its length: for code that keeps time itself.
    void ShowBlend(std::string_view from, float fromProgress, std::string_view to, float toProgress, float weight);

    // Waits until a clip takes it. Names that no clip uses are ignored.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name, float unset = 0) const;

    float Speed() const { return _speed; }

    bool HasState(std::string_view state) { return FindClip(state).has_value(); }
    // The state being played or faded in; empty before the first.
    std::string_view CurrentState() const;
    // True also while the state is still fading out.
    bool IsInState(std::string_view state) const;

    void Describe(Fields& fields) override;

private:
    struct Playback {
        std::size_t clip;
        double time = 0;
        // Counts on through the rounds of a loop.
        std::size_t cuesSent = 0;
    };

    void LateUpdate() override;
    void OnDisable() override;

    Rig& GetRig();
    const Clip& ClipOf(const Playback& playback) const { return _rig->GetClip(playback.clip); }
    std::optional<std::size_t> FindClip(std::string_view name);
    std::optional<std::size_t> RequireClip(std::string_view name);
    bool ConditionsHold(const Clip& clip) const;
    void Begin(std::size_t clip, float fade);
    void FollowRules();
    void Advance(Playback& playback, float seconds) const;
    Rig::Moment MomentOf(const Playback& playback) const;
    void ShowPose();
    void SendCues();

    ClipSet _ownClips;
    float _speed = 1;
    bool _unscaledTime = false;

    std::optional<Rig> _rig;
    std::vector<std::pair<std::string, float>> _parameters;
    std::optional<Playback> _current;
    std::optional<Playback> _fading;
    float _fadeLength = 0;
    float _fadeTime = 0;
    bool _isHeld = false;
};
