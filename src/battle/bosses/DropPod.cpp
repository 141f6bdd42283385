/*
 * Ties a falling boss to an enemy spawner and relays its clip events. DropPodAnimatorEvent passes
 * the messages listed in the template to the view above it, and a "PlaySpawner" that reaches
 * DropPod starts the spawner. Disable and death both kill the units and stop the spawner.
 */
#include "battle/bosses/DropPod.h"

#include "battle/enemies/EnemySpawner.h"
#include "battle/level/Level.h"
#include "battle/target/MainFarmPoint.h"
#include "core/G.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/MotionFeedbacks.h"
#include "foundation/scene/VectorExtensions.h"

void DropPod::Describe(Fields& fields) {
    FallingBossView::Describe(fields);
    fields("enemySpawner", _enemySpawner);
}

void DropPod::OnMessage(std::string_view message) {
    FallingBossView::OnMessage(message);
    if (message == "PlaySpawner") PlaySpawner();
}

void DropPod::PlaySpawner() {
    // The farm point is set first so that it is in place when the spawner starts.
    _enemySpawner->SetMainFarmPoint(Owner());
    _enemySpawner->Play(true);
}

bool DropPod::TryPlayEffects(const ResultFarmInfo& farmInfo) {
    constexpr float JOLT = 0.2f;
    const SendFarmInfo& hit = farmInfo.SendInfo;
    if (hit.FeedbackIntensity == 0) return false;
    // The jolt points away from the hit with a length of 0.2: a hit at x 3, z 4 gives x -0.12, z
    // -0.16. It must be set before the base method plays the feedback.
    ClickFeedback()->FindStep<PositionFeedback>()->SetAmount(Normalized(Extensions::ToXZ(hit.LocalPosition)) * -JOLT);
    return FallingBossView::TryPlayEffects(farmInfo);
}

void DropPod::Disable() {
    _enemySpawner->KillAllUnits();
    _enemySpawner->Stop();
}

void DropPod::OnDied() {
    Disable();
    FallingBossView::OnDied();
}

void DropPodAnimatorEvent::Describe(Fields& fields) {
    fields("animationHitGround", _animationHitGround)("animationEnd", _animationEnd);
}

void DropPodAnimatorEvent::OnMessage(std::string_view message) {
    if (message == "AnimationEnd") TellView(_animationEnd);
    if (message != "HitGround") return;
    G::GetLevel()->EnableFault();
    // The feedback is optional; the view gets its messages without it.
    if (auto* feedback = GetComponent<FeedbackPlayer>()) feedback->Play();
    TellView(_animationHitGround);
}

void DropPodAnimatorEvent::TellView(const std::vector<std::string>& messages) const {
    for (const std::string& message : messages)
        GetComponentInParent<BaseFarmPointView>()->Object()->SendMessage(message);
}
