/*
 * Shows a tier as a row of stars that follows a target. Ordinary tiers show one simple star more
 * than their number, and the last tier a single power star.
 */
#include "ui/merge/TierView.h"

#include "battle/units/formation/FormationUnit.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "foundation/pool/Assets.h"
#include "foundation/scene/TransformExtensions.h"
#include "ui/widgets/anchored/AnchoredWidgets.h"

void StarView::Describe(Fields& fields) {
    fields("simple", _simpleView)("power", _powerView)("show", _showFeedback);
}
void StarView::PlayShowFeedback() {
    _showFeedback->Play();
}

// Exactly one of the two looks is active at a time.
void StarView::SetPower(bool isPower) {
    _simpleView->SetActive(!isPower);
    _powerView->SetActive(isPower);
}

void TierView::Describe(Fields& fields) {
    fields("star", _starPrefab)("stars", _starsContainer)("follower", _follower);
}
void TierView::SetTargetTransform(SceneObject* target) {
    _follower->SetTarget(target, true);
}

void TierView::SetTier(uint32_t tier, bool playFeedback) {
    _tier = tier;
    // A tier above MaxTier is treated as the last one too.
    const bool isLast = tier >= FormationUnit::MaxTier;
    if (isLast) TransformExtensions::DestroyChilds(_starsContainer);
    // Adds only the stars still lacking: with one star present, tier 2 creates two more and makes
    // three. For the last tier the count starts at the tier itself, so the emptied container gets
    // exactly one.
    for (size_t count = isLast ? tier : _starsContainer->Children().size(); count <= tier; ++count) {
        StarView* star = Assets::Create(_starPrefab, _starsContainer);
        isLast ? star->PowerView() : star->SimpleView();
        if (playFeedback) star->PlayShowFeedback();
    }
}

void TierView::Show() {
    for (StarView* star : GetComponentsInChildren<StarView>()) star->ShowView();
}

void TierView::Hide() {
    for (StarView* star : GetComponentsInChildren<StarView>()) star->HideView();
}
