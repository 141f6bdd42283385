/*
 * Pays for absence by turning the time since the last entry into minutes of the player's damage.
 * The entry time comes from Load or ResetTime, and paying out does not move it.
 */
#include "core/rewards/OfflineReward.h"

#include "core/G.h"
#include "core/Player.h"
#include "core/save/SavedValue.h"
#include "core/time/NetTime.h"
#include "engine/math/Saturate.h"
#include "foundation/records/data/DataGame.h"

std::optional<ConfRewardItem> OfflineReward::TryGetReward() {
    if (!IsAvailable()) return {};
    // Half a minute away counts as 1 and 25 minutes count as 10. At 50 damage per second the
    // latter gives 50 * 60 * 10 = 30000.
    const float minutes = std::clamp(static_cast<float>(CalculateOfflineTime().TotalMinutes()), 1.f, 10.f);
    ConfRewardItem reward;
    reward.item.amount = Saturate<uint32_t>(G::GetPlayer().GetDamagePerSecond() * 60 * minutes);
    return reward;
}

TimeSpan OfflineReward::TimeFromLastEntry() const {
    return NetTime::Time() - LastEntryTime();
}

void OfflineReward::ResetTime() {
    _lastEntryTime = NetTime::Time();
}

void OfflineReward::Load(const DataGame& data) {
    _lastEntryTime = SavedValue::ReadTime(data.timeRewards.offline.lastEntryTime);
    if (!_lastEntryTime) ResetTime();
}

void OfflineReward::Save(DataGame& data) const {
    data.timeRewards.offline.lastEntryTime = SavedValue::WriteTime(_lastEntryTime);
}
