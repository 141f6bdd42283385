// A unit's tier as a row of stars that follows it: one more than the tier, or a single great one for the last.
#pragma once

#include "engine/scene/Component.h"

class AnchorToTarget;
class FeedbackPlayer;

class StarView : public Component {
public:
    void PlayShowFeedback();
    void ShowView() { Object()->Children().front()->SetActive(true); }
    void HideView() { Object()->Children().front()->SetActive(false); }
    void SimpleView() { SetPower(false); }
    void PowerView() { SetPower(true); }

private:
    void Describe(Fields& fields) override;
    void SetPower(bool isPower);

    Ref<SceneObject> _simpleView;
    Ref<SceneObject> _powerView;
    Ref<FeedbackPlayer> _showFeedback;
};

class TierView : public Component {
public:
    void SetTargetTransform(SceneObject* target);
    void SetTier(uint32_t tier, bool playFeedback);
    void IncTier() { SetTier(_tier + 1, true); }
    void Show();
    void Hide();

private:
    void Describe(Fields& fields) override;

    Template<StarView> _starPrefab;
    Ref<SceneObject> _starsContainer;
    Ref<AnchorToTarget> _follower;
    uint32_t _tier = 0;
};
