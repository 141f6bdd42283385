// One beam from orbit, whose foot is drawn along a path.
#pragma once

#include "battle/props/PathFollower.h"
#include "engine/feedback/FeedbackPlayer.h"

class SatelliteLaser : public Component {
public:
    // The follower's place on the path, so a hit lands wherever the last SetPercent has put it.
    Vec3 Position() const { return _target->Object()->Position(); }
    void Hide() { _target->Object()->SetActive(false); }
    // Sweep passes the elapsed share of its duration, which starts at 0 and stays below 1.
    void SetPercent(double percent) { _target->SetPercent(percent); }
    void PlayStartFeedbacks() { _attackStart->Play(); }
    void PlayStopFeedbacks() { _attackStop->Play(); }
    // Replaces the former scale on all three axes, so repeated calls don't add up.
    void SetScale(float multiplier) { _beam->SetLocalScale(Vec3(multiplier)); }

private:
    void Describe(Fields& fields) override {
        fields("target", _target)("attackStart", _attackStart)("attackStop", _attackStop)("beam", _beam);
    }

    Ref<PathFollower> _target;
    Ref<FeedbackPlayer> _attackStart;
    Ref<FeedbackPlayer> _attackStop;
    Ref<SceneObject> _beam;
};
