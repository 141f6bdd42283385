// The two rewards for coming back. One that the build switches off is a reward that never has anything to give.
#pragma once

#include <memory>
#include <optional>

#include "core/save/IPersistent.h"
#include "foundation/records/conf/ConfItems.h"

class ITimeReward : public IPersistent {
public:
    virtual bool IsAvailable() const = 0;
    // What is due now, if anything.
    virtual std::optional<ConfRewardItem> TryGetReward() = 0;
};

class NullTimeReward : public ITimeReward {
public:
    bool IsAvailable() const override { return false; }
    std::optional<ConfRewardItem> TryGetReward() override { return {}; }
    void Load(const DataGame&) override {}
    void Save(DataGame&) const override {}
};

class TimeRewards {
public:
    void Init();
    ITimeReward& Offline() const { return *_offline; }
    ITimeReward& Daily() const { return *_daily; }

private:
    void InitOfflineReward();
    void InitDailyReward();

    std::unique_ptr<ITimeReward> _offline = std::make_unique<NullTimeReward>();
    std::unique_ptr<ITimeReward> _daily = std::make_unique<NullTimeReward>();
};
