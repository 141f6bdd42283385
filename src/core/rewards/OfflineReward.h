// Coins for the time away: between one and ten minutes of the army's damage.
#pragma once

#include "core/rewards/TimeRewards.h"
#include "core/time/DateTime.h"
#include "foundation/records/conf/ConfTimeRewards.h"

// Becomes available with the first Load or ResetTime, since both leave an entry time set.
class OfflineReward : public ITimeReward {
public:
    // Only a reference is kept, so the config must outlive the reward.
    explicit OfflineReward(const ConfOfflineReward& config) : _config(config) {}

    const ConfOfflineReward& Config() const { return _config; }
    bool IsAvailable() const override { return _lastEntryTime.has_value(); }
    std::optional<ConfRewardItem> TryGetReward() override;

    // Throws std::bad_optional_access while no entry time is set, and so do the two methods below
    // that build on it. Check IsAvailable first.
    DateTime LastEntryTime() const { return _lastEntryTime.value(); }
    TimeSpan TimeFromLastEntry() const;
    TimeSpan CalculateOfflineTime() const { return TimeFromLastEntry(); }
    void ResetTime();

    void Load(const DataGame& data) override;
    void Save(DataGame& data) const override;

private:
    const ConfOfflineReward& _config;
    std::optional<DateTime> _lastEntryTime;
};
