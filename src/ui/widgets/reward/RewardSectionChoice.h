// A window with two reward sections shows the one that the remote key "RewardButtonType" picks: 0 the timer's, any
// other value the mini-game's. Until the remote values arrive it is 0.
#pragma once

#include "services/remote/IRemoteListener.h"
#include "ui/widgets/reward/BaseRewardSection.h"

class RewardSectionChoice : public IRemoteListener {
public:
    std::vector<std::string> RemoteKeys() const override { return {"RewardButtonType"}; }
    void ApplyRequestResult(const RemoteDataValue& dataValue) override {
        _rewardSectionType = dataValue.Results.at("RewardButtonType").LongValue();
    }

protected:
    BaseRewardSection* Choose(BaseRewardSection* timer, BaseRewardSection* miniGame) const {
        return _rewardSectionType != 0 ? miniGame : timer;
    }

private:
    int64_t _rewardSectionType = 0;
};
