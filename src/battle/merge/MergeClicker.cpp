/*
 * Gives a board piece its tier and its slot. SetTier stores the number before it builds the view,
 * because CreateView reads Tier(); IncTier plays the feedback last, so that it runs on the new
 * view.
 */
#include "battle/merge/MergeClicker.h"

#include "engine/math/Random.h"
#include "engine/render/animation/Animator.h"

namespace {
constexpr float IDLE_LENGTH = 7.7f;
}

void MergeClickerView::Start() {
    GetComponent<Animator>()->SetFloat("IdleOffset", Random::Range(0.f, IDLE_LENGTH));
}

void MergeClickerView::PlayTierUpFeedbacks() {
    GetComponent<Animator>()->SetTrigger("TierUp");
    BoardPieceView::PlayTierUpFeedbacks();
}

void MergeClicker::SetTier(uint32_t tier) {
    _tier = tier;
    CreateView("MergingClickers/SimpleClickers/Tier");
}

void MergeClicker::IncTier() {
    SetTier(_tier + 1);
    _view->PlayTierUpFeedbacks();
}

void MergeClicker::SetTargetPosition(Vec3 position) {
    _targetPosition = position;
    ReturnToTargetPosition();
}
