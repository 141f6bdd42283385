// Shows what a run has won, offers a video to multiply it, pays, and brings the HUD back.
#pragma once

#include "foundation/records/conf/ConfChallenges.h"
#include "ui/challenges/ChallengeRewardViews.h"
#include "ui/framework/Window.h"
#include "ui/widgets/reward/RewardSectionChoice.h"

class ChallengeResultWindow : public ParameterWindow<std::vector<ConfChallengeReward>>, public RewardSectionChoice {
public:
    static constexpr int ITEM_PER_ROW = 5;

    // Pays the plain prizes; false when nothing was owed.
    bool TryTakeRewards();
    void Continue();

    int ZOrder() const override { return -10; }

private:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void OnShow(std::vector<ConfChallengeReward> rewards) override;
    BaseRewardSection* TargetRewardSection() const;
    void OnRewardSectionResult(EnumRewardResult result);
    void TakeRewards(int multiplier);
    void Defer();

    Ref<BaseRewardSection> _rewardButton;
    Ref<BaseRewardSection> _miniGameRewardButton;
    Template<ChallengeResultItem> _itemPrefab;
    Ref<SceneObject> _row1;
    Ref<SceneObject> _row2;
    // What is still owed.
    std::vector<ConfChallengeReward> _rewards;
};
