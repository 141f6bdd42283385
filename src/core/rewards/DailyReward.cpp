/*
 * Works out which daily gift is due from a day index and two stored times. Create starts the clock
 * for a new ladder, Load may replace it with the saved one, and TryGetReward compares the time of
 * construction with the next due time. Offering a gift does not move the ladder on; that takes
 * SetDayIndex and ResetTime.
 */
#include "core/rewards/DailyReward.h"

#include "core/save/Save.h"
#include "core/save/SavedValue.h"
#include "core/state/Inventory.h"
#include "core/time/NetTime.h"
#include "foundation/records/data/DataGame.h"

namespace {
constexpr double DAY_SECONDS = 86400;
}

DailyReward::DailyReward(const ConfDailyReward& conf) : _rewards(conf), _enterTime(NetTime::Time()) {}

std::unique_ptr<DailyReward> DailyReward::Create(const ConfDailyReward& conf) {
    std::unique_ptr<DailyReward> reward(new DailyReward(conf));
    // A ladder that no save has set yet starts today, rather than counting as missed since 1970.
    reward->ResetTime();
    reward->OnCreated();
    return reward;
}

std::optional<ConfRewardItem> DailyReward::TryGetReward() {
    // The call that finds a missed day gives nothing. The reset leaves index 0, which counts as
    // not received, so the next call offers the first day.
    if (RewardIsWasted()) {
        ResetReward();
        return {};
    }
    if (!HasRewardNotReceived()) return {};
    if (_dayIndex >= DaysCount()) _dayIndex = 0;
    return GetItemForTheDay(_dayIndex);
}

bool DailyReward::RewardIsWasted() const {
    // A gift due on Monday at noon can still be had by starting at noon on Tuesday, exactly 86400
    // seconds later; one second more and it is wasted.
    return (_enterTime - _nextRewardTime).TotalSeconds() > DAY_SECONDS;
}

TimeSpan DailyReward::TimeToNextReward() const {
    return _nextRewardTime - NetTime::Time();
}

const ConfRewardItem& DailyReward::GetItemForTheDay(int day) const {
    const ConfDailyRewardItemsCollection& items = _rewards.days.at(day).items;
    // The first unique item not yet purchased wins, so their order in the config matters; the
    // reserve item is for a player who owns them all.
    for (const ConfRewardItem& unique : items.uniqueItems)
        if (!::Save::Inventory().IsPurchased(unique.item.protoId)) return unique;
    return items.reserveItem;
}

void DailyReward::ResetReward() {
    _dayIndex = 0;
    ResetTime();
}

void DailyReward::ResetTime() {
    _lastEntryTime = NetTime::Time();
    _nextRewardTime = _lastEntryTime.AddDays(1);
}

void DailyReward::Load(const DataGame& data) {
    const DataDailyReward& saved = data.timeRewards.daily;
    // An index equal to the number of days is valid, as it means the last gift was taken. On a
    // ladder of 7 days, 7 is kept, while 8 is reported and becomes 0.
    const bool onLadder = saved.dayIndex <= _rewards.days.size();
    if (!onLadder) SavedValue::ReportDamage(fmt::format("day {} of the daily ladder", saved.dayIndex));
    _dayIndex = onLadder ? static_cast<int>(saved.dayIndex) : 0;

    const auto last = SavedValue::ReadTime(saved.lastEntryTime);
    const auto next = SavedValue::ReadTime(saved.nextRewardTime);
    // The two times are only used as a pair. If either can't be read, the clock restarts from now
    // but the day index stays.
    if (!last || !next) return ResetTime();
    _lastEntryTime = *last;
    _nextRewardTime = *next;
    // Has to follow the assignment of the next due time, which HasRewardNotReceived reads.
    if (_dayIndex == DaysCount() && HasRewardNotReceived()) _dayIndex = 0;
}

void DailyReward::Save(DataGame& data) const {
    DataDailyReward& saved = data.timeRewards.daily;
    saved.dayIndex = static_cast<uint32_t>(_dayIndex);
    saved.lastEntryTime = _lastEntryTime.ToString();
    saved.nextRewardTime = _nextRewardTime.ToString();
}
