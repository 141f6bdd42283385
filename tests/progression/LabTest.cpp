/*
 * Checks how research is priced, timed, saved and completed, using a table of two levels and a
 * virtual clock. A lab is told of passing time by calling Update after the clock has moved, and
 * its state travels between labs through a DataGame.
 */
#include "progression/lab/Lab.h"

#include "foundation/records/data/DataGame.h"
#include "support/EngineTest.h"

using enum EnumSkillType;

namespace {

class LabTest : public EngineTest {
protected:
    // Level 1 takes 60 seconds and costs 10; level 2 takes 120 seconds and costs 20.
    LabTest() {
        ConfResearchItem& research = conf.researches.emplace_back();
        research.type = TANK_BOOST;
        for (const uint32_t level : {1, 2}) {
            ConfResearchCost& row = research.costs.emplace_back();
            row.time = 60 * level;
            row.cost.amount = 10 * level;
        }
    }

    ConfLab conf;
    Subscriptions owner;
};

TEST_F(LabTest, PastTheTableThePeriodHoldsAndThePriceFollowsACurveThatNeverWraps) {
    // Level 10 keeps the last row's 120 seconds while its price climbs to 39; at the highest level
    // the price stops at UINT32_MAX.
    const std::tuple<int, double, uint32_t> cases[] = {
        {1, 60, 10}, {2, 120, 20}, {10, 120, 39}, {INT32_MAX, 120, UINT32_MAX}};
    for (const auto& [level, seconds, price] : cases) {
        const ResearchItem item(&conf.researches[0], level);
        EXPECT_EQ(item.GetResearchPeriod().TotalSeconds(), seconds) << level;
        EXPECT_EQ(item.GetResearchPrice().amount, price) << level;
    }
}

TEST_F(LabTest, AResearchGoesOnThroughASaveAndEndsOnceOnTime) {
    DataGame data;
    Lab before(conf);
    before.StartResearch(TANK_BOOST);
    before.Save(data);

    Lab lab(conf);
    std::vector<int> ended;
    lab.OnResearchEnded.Connect(owner, [&](const ResearchItem& item) { ended.push_back(item.Level()); });
    lab.Load(data);
    // The seconds add up: at 59 the research still runs, at 60 it ends, and 1000 later it has not
    // ended again.
    for (const auto& [seconds, level] : {std::pair{59, 0}, {1, 1}, {1000, 1}}) {
        WallClock::SetVirtual(WallClock::Now() + std::chrono::seconds(seconds));
        lab.Update();
        EXPECT_EQ(lab.ResearchItems()[0].Level(), level);
    }
    EXPECT_THAT(ended, testing::ElementsAre(1));
}

TEST_F(LabTest, ResearchThatIsUnknownOrOutOfRangeLoadsHarmlessly) {
    DataGame data;
    data.lab.researches = {{EnumSkillType(999), 4}, {TANK_BOOST, -4}};
    data.lab.researchedItem = {EnumSkillType(999), 1};
    data.lab.researchStartTimestamp = INT64_MIN;
    Lab lab(conf);
    lab.Load(data);
    lab.Update();
    EXPECT_FALSE(lab.HasResearch());
    // The saved level of -4 counts as none, so the next upgrade is level 1.
    EXPECT_EQ(lab.FindNextUpgrade(TANK_BOOST).Level(), 1);
}

}  // namespace
