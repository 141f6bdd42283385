/*
 * Plays the shared course of a falling boss, from show to death. OnShow either starts the fall
 * with its particles or hands over to OnShownStanding, and OnLanded ends the trail. Subclasses
 * change single steps through StartFalling, OnShownStanding and FeelsEveryHit.
 */
#include "battle/bosses/FallingBossView.h"

#include "battle/level/Level.h"
#include "battle/target/FarmInfo.h"
#include "core/G.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/effects/ParticleSystem.h"

void FallingBossView::Describe(Fields& fields) {
    BaseFarmPointView::Describe(fields);
    fields("animator", _animator)("trailParticle", _trailParticle)("showParticles", _showParticles);
    fields("landFeedback", _landFeedback)("clickFeedbacks", _clickFeedbacks)("dieFeedback", _dieFeedback);
}

void FallingBossView::OnShow(bool needPlayAnimation) {
    if (!needPlayAnimation) {
        // With no fall there is no landing to enable the fault, so it is done here.
        G::GetLevel()->EnableFault();
        return OnShownStanding();
    }
    StartFalling();
    for (const Ref<ParticleSystem>& particles : _showParticles) particles->Play();
    if (_trailParticle) _trailParticle->Play();
}

void FallingBossView::StartFalling() {
    _animator->SetTrigger("Falling");
}

void FallingBossView::OnLanded() {
    if (_trailParticle) _trailParticle->Stop();
    if (_landFeedback) _landFeedback->Play();
    G::GetLevel()->EnableFault();
}

FeedbackPlayer* FallingBossView::ClickFeedback() const {
    if (_clickFeedbacks.empty()) return nullptr;
    // With three feedbacks, stage 1 plays the second, and stages 2 and 5 both play the third. The
    // check for an empty list keeps size() - 1 from wrapping round.
    return _clickFeedbacks[std::min<size_t>(ActiveStageIndex(), _clickFeedbacks.size() - 1)];
}

bool FallingBossView::TryPlayEffects(const ResultFarmInfo& farmInfo) {
    const float intensity = farmInfo.SendInfo.FeedbackIntensity;
    if (intensity == 0 && !FeelsEveryHit()) return false;
    // A missing click feedback does not change the result: the hit still returns true.
    if (FeedbackPlayer* feedback = ClickFeedback()) feedback->Play(Object()->Position(), intensity);
    return true;
}

void FallingBossView::OnDied() {
    _dieFeedback->Play();
}
