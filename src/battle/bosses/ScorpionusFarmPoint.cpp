/*
 * Plays the scorpion's fall, landing, flinch and death through its animator, trail and feedbacks.
 * The level's fault is enabled once the boss stands: in OnLanded after a fall, or directly in
 * OnShow without one.
 */
#include "battle/bosses/ScorpionusFarmPoint.h"

#include "battle/level/Level.h"
#include "battle/target/FarmInfo.h"
#include "core/G.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/effects/ParticleSystem.h"

void ScorpionusFarmPoint::Describe(Fields& fields) {
    BaseFarmPointView::Describe(fields);
    fields("animator", _animator)("trailParticle", _trailParticle);
    fields("landFeedback", _landFeedback)("clickFeedback", _clickFeedback)("dieFeedback", _dieFeedback);
}

void ScorpionusFarmPoint::OnShow(bool needPlayAnimation) {
    if (!needPlayAnimation) return G::GetLevel()->EnableFault();
    _animator->Play("fall");
    _trailParticle->Play();
}

void ScorpionusFarmPoint::OnLanded() {
    _trailParticle->Stop();
    _landFeedback->Play();
    G::GetLevel()->EnableFault();
}

bool ScorpionusFarmPoint::TryPlayEffects(const ResultFarmInfo& farmInfo) {
    // The intensity goes on as it is, even when it is zero, and a missing feedback still returns
    // true.
    if (_clickFeedback) _clickFeedback->Play(Object()->Position(), farmInfo.SendInfo.FeedbackIntensity);
    return true;
}

void ScorpionusFarmPoint::OnDied() {
    _dieFeedback->Play();
}
