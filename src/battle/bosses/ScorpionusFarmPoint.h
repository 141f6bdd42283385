// The scorpion: it drops from the sky, and only threatens.
#pragma once

#include "battle/bosses/BaseFarmPointView.h"

class Animator;
class FeedbackPlayer;

class ScorpionusFarmPoint : public BaseFarmPointView {
public:
    void OnLanded() override;
    bool TryPlayEffects(const ResultFarmInfo& farmInfo) override;

private:
    void Describe(Fields& fields) override;
    void OnShow(bool needPlayAnimation) override;
    void OnDied() override;

    Ref<Animator> _animator;
    Ref<ParticleSystem> _trailParticle;
    Ref<FeedbackPlayer> _landFeedback;
    Ref<FeedbackPlayer> _clickFeedback;
    Ref<FeedbackPlayer> _dieFeedback;
};
