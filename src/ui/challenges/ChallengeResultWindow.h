// Shows what a run has won, offers a video to multiply it, pays, and brings the HUD back.
#pragma once

#include "foundation/records/conf/ConfChallenges.h"
#include "services/remote/IRemoteListener.h"
#include "ui/challenges/ChallengeRewardViews.h"
#include "ui/framework/Window.h"
#include "ui/widgets/reward/BaseRewardSection.h"

class ChallengeResultWindow : public ParameterWindow<std::vector<ConfChallengeReward>>, public IRemoteListener {
public:
    static constexpr int ITEM_PER_ROW = 5;

    // Pays the plain prizes; false when nothing was owed.
    bool TryTakeRewards();
    void Continue();

    int ZOrder() const override { return -10; }
    std::vector<std::string> RemoteKeys() const override { return {"RewardButtonType"}; }
    void ApplyRequestResult(const RemoteDataValue& dataValue) override;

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
    int64_t _rewardSectionType = 0;
};
