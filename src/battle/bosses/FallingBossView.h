// What the bosses that fall from the sky share: a trail, a landing, a flinch and a death, all set by the template.
#pragma once

#include "battle/bosses/BaseFarmPointView.h"

class Animator;
class FeedbackPlayer;

class FallingBossView : public BaseFarmPointView {
public:
    void OnLanded() override;
    bool TryPlayEffects(const ResultFarmInfo& farmInfo) override;

protected:
    void Describe(Fields& fields) override;
    void OnShow(bool needPlayAnimation) override;
    void OnDied() override;

    virtual void StartFalling();
    // It is there from the start, with no landing.
    virtual void OnShownStanding() {}
    // Whether a hit with no intensity still plays the click feedback.
    virtual bool FeelsEveryHit() const { return false; }
    FeedbackPlayer* ClickFeedback() const;

    Ref<Animator> _animator;

private:
    Ref<ParticleSystem> _trailParticle;
    std::vector<Ref<ParticleSystem>> _showParticles;
    Ref<FeedbackPlayer> _landFeedback;
    // One for each stage; the last serves the stages beyond it.
    std::vector<Ref<FeedbackPlayer>> _clickFeedbacks;
    Ref<FeedbackPlayer> _dieFeedback;
};
