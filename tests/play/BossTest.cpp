/*
 * Checks the life of one boss and its handover to the next: damage and pay, the order of signals,
 * the stages, the change of location and the choice of challenge mode. Several tests connect
 * callbacks that append words to a shared list, then compare the whole list, which proves order as
 * well as number. KillBoss starts a death that takes time, so what holds at once is checked before
 * any wait, and the rest after WaitForBoss.
 */
#include <limits>

#include "battle/bosses/BaseFarmPointView.h"
#include "battle/level/EnvironmentChanger.h"
#include "battle/level/LevelEnvironment.h"
#include "core/state/EnvironmentsData.h"
#include "core/state/PlayerProgress.h"
#include "foundation/records/conf/ConfLevels.h"
#include "support/BattleScenario.h"

using testing::ElementsAre;

namespace {

class BossTest : public BattleScenario {
protected:
    static Ref<LevelEnvironment> Location() { return G::GetLevel()->Environment()->Current(); }

    std::vector<std::string> heard;
    // Declared after the list of words, so it is destroyed first, while the strings its callbacks
    // write to still exist.
    Subscriptions listener;
};

TEST_F(BossTest, HitsPayWholeCoinsAndTakeHitPoints) {
    Hit(30);
    Hit(2.9f);
    EXPECT_FLOAT_EQ(Boss()->CurrentHp(), 650 - 32.9f);
    // The hits add up to 32.9, and the fraction is not paid.
    EXPECT_EQ(Coins(), 32u);

    Hit(-50);
    Hit(std::numeric_limits<float>::quiet_NaN());
    // Health was 617.1, and 50 more would make 667.1, so a negative hit heals no further than the
    // maximum. The NaN must leave both health and coins alone.
    EXPECT_EQ(Boss()->CurrentHp(), 650);
    EXPECT_EQ(Coins(), 32u);

    Hit(1e10f);
    EXPECT_EQ(Coins(), 10'000'000'032u) << "overkill pays in full";
    // Coins take the full ten billion, but one hit adds at most UINT32_MAX to the collected
    // points: 32 + 4,294,967,295.
    EXPECT_EQ(Save::Progress().CollectedPoints(), 32 + uint64_t{UINT32_MAX});
}

TEST_F(BossTest, AKillRaisesTheLevelAtOnceAndTheNextBossLandsLater) {
    // Kept before the kill, because the location's current boss moves on afterwards.
    const EnumBoss first = Location()->CurrentBoss();
    Boss()->OnEmptyHP.Connect(listener, [&] { heard.push_back(fmt::format("empty at {}", Boss()->GetLevel())); });
    Boss()->OnApplyFarm.Connect(listener, [&] { heard.push_back(fmt::format("hit at {}", Boss()->GetLevel())); });
    Boss()->OnDeath.Connect(listener, [&](EnumBoss boss) { heard.push_back(boss == first ? "died" : "another died"); });

    KillBoss();
    Hit(100);
    // 4100 is already the full health of the next level. The coins below are 650 for the kill and
    // 100 for the late hit.
    EXPECT_EQ(Boss()->CurrentHp(), 4100) << "a dying boss pays, and is not hurt";
    EXPECT_EQ(Coins(), 750u);

    game.Wait(1.6);
    // The level rises between the two signals of the killing hit: OnEmptyHP still sees 0,
    // OnApplyFarm sees 1. The second hit is the one on the dying boss.
    EXPECT_THAT(heard, ElementsAre("empty at 0", "hit at 1", "hit at 1", "died"));
    EXPECT_FALSE(Boss()->HasView());
    game.Wait(0.3);
    EXPECT_TRUE(Boss()->HasView());
    // 1.9 s after the kill the next boss can be seen but not yet hurt; WaitForBoss covers its
    // landing.
    EXPECT_FALSE(Boss()->CanGetDamage());
    WaitForBoss();
    EXPECT_EQ(Location()->CurrentBoss(), Location()->Config().attacking.at(1));
}

TEST_F(BossTest, StagesFollowTheHitPointsAndOutlastTheKill) {
    // Of 650 points the hits take 65, 325 and 585 in total, which is 10%, 50% and 90%, for stages
    // 0, 1 and 2.
    Hit(65);
    EXPECT_EQ(Boss()->View()->ActiveStageIndex(), 0);
    Hit(260);
    EXPECT_EQ(Boss()->View()->ActiveStageIndex(), 1);
    Hit(260);
    Restart();
    EXPECT_EQ(Boss()->View()->ActiveStageIndex(), 2);
    KillBoss();
    EXPECT_EQ(Boss()->View()->ActiveStageIndex(), 2);
}

TEST_F(BossTest, TheLastBossOfALocationLeadsToTheNextLocation) {
    G::GetLevel()->Environment()->OnBeforeChange.Connect(listener, [&] { heard.push_back("before"); });
    G::GetLevel()->Environment()->OnChange.Connect(listener, [&] { heard.push_back("changed"); });
    // Read before the kills, since after the change the next location would be a different one.
    const EnumEnvironment next = Save::Environments().GetNextConf().identify;

    // The count is read once, so the change of location at the last kill does not alter the number
    // of rounds.
    for (int left = Location()->GetBossCount(); left > 0; --left) {
        EXPECT_THAT(heard, ElementsAre());
        KillBoss();
        WaitForBoss();
    }
    EXPECT_THAT(heard, ElementsAre("before", "changed"));
    EXPECT_EQ(Location()->Type(), next);
    EXPECT_EQ(Location()->GetCurrentBossIdx(), 0);

    // The old location no longer listens: one kill moves on by one boss.
    KillBoss();
    WaitForBoss();
    EXPECT_EQ(Location()->GetCurrentBossIdx(), 1);
}

TEST_F(BossTest, BeingPutAsideAndBackWhileItDiesDoesNotStallTheBattle) {
    // Both waits fall inside the death, whose view is gone by 1.6 s in the test above.
    for (const double wait : {0.2, 1.4}) {
        KillBoss();
        const int level = Boss()->GetLevel();
        Boss()->Disable();
        game.Wait(wait);
        Boss()->Enable();
        Boss()->ResetView();
        KillBoss();
        // The level was read after the first kill, when it had already risen; a second kill of the
        // same dying boss must not raise it again.
        EXPECT_EQ(Boss()->GetLevel(), level);
        WaitForBoss();
    }
}

TEST_F(BossTest, ATargetThatWasNeverInitialisedReportsHitsAndNeverDies) {
    auto* target = SceneObject::Create("Dummy")->AddComponent<MainFarmPoint>();
    target->OnApplyFarm.Connect(listener, [&] { heard.push_back("hit"); });
    target->OnEmptyHP.Connect(listener, [&] { heard.push_back("empty"); });
    target->Enable();

    SendFarmInfo hit;
    hit.Strength = 1e6f;
    hit.FarmCallback = [&](const ResultFarmInfo& result) { heard.push_back(fmt::format("{:.0f}", result.Loot)); };
    target->TakeFarmInfo(hit);
    EXPECT_TRUE(target->CanGetDamage());
    // The hit's own callback runs before OnApplyFarm, and a million damage brings no "empty".
    EXPECT_THAT(heard, ElementsAre("1000000", "hit"));
}

TEST_F(BossTest, AChallengeModeThatTheLevelLacksIsLoggedAndIgnored) {
    const auto choose = [](const char* index) {
        G::GetLevel()->ApplyRequestResult({{{"ChallengeMode", RemoteValue(index)}}});
        return G::GetLevel()->Challenge().Get();
    };
    const BaseChallengeMode* first = choose("0");
    // Comparing pointers shows that a refused index leaves the very same mode object in place.
    // Indexes 2 and -1 log one error each.
    EXPECT_EQ(choose("2"), first);
    EXPECT_EQ(choose("-1"), first);
    EXPECT_EQ(log.TakeErrors().size(), 2u);
    EXPECT_NE(choose("1"), first);
}

}  // namespace
