/*
 * Runs a table of saved states through the daily reward and checks which gift is due and on which
 * day of the ladder the player stands. Each row becomes a save dated relative to now, passes
 * through one DailyReward that loads and saves it, and is judged on a second one that loads the
 * result.
 */
#include "core/rewards/DailyReward.h"

#include "foundation/records/data/DataGame.h"
#include "support/EngineTest.h"

namespace {

using DailyRewardTest = EngineTest;

TEST_F(DailyRewardTest, WhatIsDueDependsOnHowLateThePlayerComesBack) {
    constexpr double DAY = 86400;
    constexpr uint32_t NOTHING = 0;
    ConfDailyReward conf;
    for (const uint32_t gift : {10, 20, 30}) conf.days.emplace_back().items.reserveItem.item.amount = gift;

    // A row gives the saved day, how late the player is (negative means early), the gift expected
    // and the day afterwards. Three gifts exist, so a saved day of 3 means that all are taken. Up
    // to and including one DAY late the gift is still due; one second more sends the ladder back
    // to day 0 with nothing.
    const struct {
        const char* what;
        uint32_t savedDay;
        double secondsLate;
        uint32_t gift;
        int day;
    } cases[] = {
        {"the first gift needs no wait", 0, -DAY, 10, 0},
        {"too early", 1, -1, NOTHING, 1},
        {"on time", 1, 0, 20, 1},
        {"the last moment", 2, DAY, 30, 2},
        {"a missed day", 2, DAY + 1, NOTHING, 0},
        {"all taken", 3, -1, NOTHING, 3},
        {"the next round", 3, 0, 10, 0},
    };
    for (const auto& [what, savedDay, secondsLate, gift, day] : cases) {
        SCOPED_TRACE(what);
        DataGame data;
        const DateTime due = DateTime::Now().AddSeconds(-secondsLate);
        data.timeRewards.daily.dayIndex = savedDay;
        data.timeRewards.daily.nextRewardTime = due.ToString();
        data.timeRewards.daily.lastEntryTime = due.AddSeconds(-DAY).ToString();

        // Through a save of its own, which must change nothing.
        const auto earlier = DailyReward::Create(conf), ladder = DailyReward::Create(conf);
        earlier->Load(data);
        // Cleared so that the second object can only see what the first one wrote.
        data.reset();
        earlier->Save(data);
        ladder->Load(data);

        const auto reward = ladder->TryGetReward();
        EXPECT_EQ(reward ? reward->item.amount : NOTHING, gift);
        // Handing out a gift does not move the day on: the row that is on time stays at 1.
        EXPECT_EQ(ladder->DayIndex(), day);
        EXPECT_FALSE(ladder->RewardIsWasted());
    }
}

}  // namespace
