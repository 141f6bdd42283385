/*
 * Puts real rewards in place of the null ones where the settings enable them. Call Init before
 * keeping a reference from Offline or Daily, because the assignment destroys the object it
 * replaces.
 */
#include "core/rewards/TimeRewards.h"

#include "core/G.h"
#include "core/rewards/DailyReward.h"
#include "core/rewards/OfflineReward.h"
#include "core/settings/Settings.h"
#include "foundation/config/Configs.h"

void TimeRewards::Init() {
    InitOfflineReward();
    InitDailyReward();
}

void TimeRewards::InitOfflineReward() {
    if (Settings::OFFLINE_REWARD_ENABLE())
        _offline =
            std::make_unique<OfflineReward>(G::GetConfigs().Get<ConfOfflineReward>("@time_rewards/offline_reward"));
}

void TimeRewards::InitDailyReward() {
    if (Settings::DAILY_REWARD_ENABLE())
        _daily = DailyReward::Create(G::GetConfigs().Get<ConfDailyReward>("@time_rewards/daily_reward"));
}
