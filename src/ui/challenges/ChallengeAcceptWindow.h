// Lists the prizes of the current challenge, tier by tier, and launches a run for a ticket.
#pragma once

#include "ui/challenges/ChallengeRewardViews.h"
#include "ui/framework/Window.h"

class Button;

class ChallengeAcceptWindow : public ParameterlessWindow {
public:
    int ZOrder() const override { return -10; }

private:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void OnShowed() override;
    void Update() override;
    static bool CanLaunch();
    void LaunchChallenge();

    Ref<SceneObject> _rewardsList;
    Ref<Button> _acceptButton;
    Ref<Button> _closeButton;
    Template<ChallengeRewardTier> _tierPrefab;
};
