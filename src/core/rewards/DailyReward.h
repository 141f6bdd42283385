// The ladder of daily gifts. What is due is judged by the time at which the game was started; missing a day
// starts the ladder again.
#pragma once

#include "core/CreatedObjectNotifier.h"
#include "core/rewards/TimeRewards.h"
#include "core/time/DateTime.h"
#include "foundation/records/conf/ConfTimeRewards.h"

class DailyReward : public ITimeReward, public INotifyCreation {
public:
    static std::unique_ptr<DailyReward> Create(const ConfDailyReward& conf);

    const ConfDailyReward& Rewards() const { return _rewards; }
    int DaysCount() const { return static_cast<int>(_rewards.days.size()); }
    // The day whose gift comes next. After the last one it is DaysCount, until the next gift falls due.
    int DayIndex() const { return _dayIndex; }
    void SetDayIndex(int day) { _dayIndex = day; }

    bool IsAvailable() const override { return true; }
    std::optional<ConfRewardItem> TryGetReward() override;
    bool HasRewardNotReceived() const { return _enterTime >= _nextRewardTime || _dayIndex <= 0; }
    bool RewardIsWasted() const;
    // Negative once it is due.
    TimeSpan TimeToNextReward() const;
    const ConfRewardItem& GetItemForTheDay(int day) const;

    void ResetReward();
    // The next gift is due a day from now.
    void ResetTime();

    void Load(const DataGame& data) override;
    void Save(DataGame& data) const override;

private:
    explicit DailyReward(const ConfDailyReward& conf);

    const ConfDailyReward& _rewards;
    int _dayIndex = 0;
    DateTime _enterTime;
    DateTime _lastEntryTime;
    DateTime _nextRewardTime;
};
