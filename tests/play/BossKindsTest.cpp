/*
 * Fights the bosses in a running battle and checks what is special to each kind. The fixture reads
 * the current location and the troopers under the boss afresh on each call, since kills replace
 * both. The first two tests play with the game's own bosses; the others write small YAML models,
 * restart, and create those models by hand. Damage goes through the scenario's Hit and KillBoss,
 * and WaitForBoss must follow a kill before the next fight.
 */
#include <set>

#include "battle/bosses/BaseFarmPointView.h"
#include "battle/bosses/FarmPointPartsDestroyer.h"
#include "battle/enemies/EnemyDeathZone.h"
#include "battle/enemies/EnemySoldier.h"
#include "battle/enemies/SmallEnemySpawner.h"
#include "battle/level/EnvironmentChanger.h"
#include "battle/level/LevelEnvironment.h"
#include "core/state/EnvironmentsData.h"
#include "foundation/pool/Assets.h"
#include "foundation/records/conf/ConfLevels.h"
#include "support/BattleScenario.h"

namespace {

class BossKindsTest : public BattleScenario {
protected:
    static Ref<LevelEnvironment> Location() { return G::GetLevel()->Environment()->Current(); }
    static std::vector<EnemySoldier*> Troopers() { return Boss()->GetComponentsInChildren<EnemySoldier>(); }

    void Reach(EnumBoss boss) {
        // The limit of 30 kills ends the search if the wanted boss never comes up; the checks of
        // the calling test then fail instead of the loop hanging.
        for (int left = 30; left > 0 && Location()->CurrentBoss() != boss; --left) {
            KillBoss();
            WaitForBoss();
        }
    }
};

TEST_F(BossKindsTest, EveryBossOfEveryLocationFallsThroughATurnOfTheCycleAndRestarts) {
    std::set<std::pair<EnumEnvironment, EnumBoss>> beaten;
    std::set<EnumBoss> restarted;
    size_t fights = 0;
    for (int visit = 0; visit < 7; ++visit) {
        // A copy, because killing the last boss of the list changes the location while the loop
        // still runs.
        const std::vector<EnumBoss> bosses = Location()->Config().attacking;
        // Six visits are counted and the seventh is not, so the sizes match at the end just when
        // the seventh visit brings back pairs already beaten.
        if (visit < 6) fights += bosses.size();
        for (const EnumBoss boss : bosses) {
            SCOPED_TRACE(Save::Environments().CurrentBossPrefabPath());
            ASSERT_EQ(Location()->CurrentBoss(), boss);
            for (int stage = 1; stage <= 2; ++stage) {
                // Two hits of 40% leave the boss at 60% and then 20% of its health, which must
                // show stages 1 and 2.
                Hit(Boss()->MaxHp() * 0.4f);
                // The insert succeeds the first time a kind is met, so each kind goes through one
                // restart, and its stage must survive it.
                if (stage == 2 && restarted.insert(boss).second) Restart();
                EXPECT_EQ(Boss()->View()->ActiveStageIndex(), stage);
                game.Wait(1);
            }
            beaten.emplace(Location()->Type(), boss);
            KillBoss();
            ASSERT_NO_FATAL_FAILURE(WaitForBoss());
        }
    }
    EXPECT_EQ(beaten.size(), fights);
    EXPECT_EQ(restarted.size(), 6u);
}

TEST_F(BossKindsTest, TroopersTakeHitsOneAtATimeAndFallWithTheirPod) {
    Reach(EnumBoss::POD);
    game.Wait(2);
    const std::vector<EnemySoldier*> troopers = Troopers();
    ASSERT_GE(troopers.size(), 2u);
    Hit(100);
    EXPECT_TRUE(troopers[0]->IsDead());
    // What the first trooper did not need of the 100 is lost, not passed on to the second.
    EXPECT_EQ(troopers[1]->HP(), troopers[1]->MaxHP());
    Hit(5);
    EXPECT_EQ(troopers[1]->HP(), troopers[1]->MaxHP() - 5);

    KillBoss();
    game.Wait(0.5);
    EXPECT_TRUE(Troopers().empty());
}

TEST_F(BossKindsTest, ABudgetBeyondCountingFillsTheRingOfTroopers) {
    contentDirectory.Write("Bosses/Greedy.yaml", R"(
from: Bosses/DropPod
children:
  Troopers: {components: {EnemySpawner: {timeForKillUnits: 1e30}}})");
    Restart();
    G::GetPlayer().AddOrUpdateClicker(EnumClickerType::SIMPLE);
    ASSERT_GT(G::GetPlayer().GetDamagePerSecond(), 0);
    auto* pod = Assets::Create<BaseFarmPointView>("Bosses/Greedy", Boss()->Object());
    pod->SetOwner(Boss());
    pod->Show(false);
    game.Wait(1.5);
    // 1e30 is far beyond a 64-bit integer, yet the number of troopers must stop at ten.
    EXPECT_EQ(Troopers().size(), 10u);
}

TEST_F(BossKindsTest, RunnersKeepTheirNumberAndDieInAnActiveZone) {
    contentDirectory.Write("Runner.yaml",
                           "{model: Models/Bosses/Trooper, components: {SmallEnemy: {}, SphereCollider: {}}}");
    contentDirectory.Write("Nest.yaml", R"(
components:
  SmallEnemySpawner: {smallEnemy: Runner, timeForSpawn: 0.1, spawnCircle: {radius: 5, resolution: 0.011}}
  SphereCollider: {radius: 8}
  EnemyDeathZone: {})");
    Restart();
    auto* nest = Assets::Create<SmallEnemySpawner>("Nest");
    nest->Enable();
    game.Wait(0.8);
    // At 0.1 s a spawn, 0.8 s would allow about eight runners, but the count holds at three.
    EXPECT_EQ(nest->Count(), 3);

    nest->Disable();
    nest->GetComponent<EnemyDeathZone>()->SetActive(true);
    nest->Enable();
    game.Wait(0.8);
    EXPECT_EQ(nest->Count(), 0);
}

TEST_F(BossKindsTest, PartsAreBlownOffInTheirOrder) {
    // The parts are listed as C, A, B, so going by list position instead of by order would remove
    // C first.
    contentDirectory.Write("Hulk.yaml", R"(
components:
  FarmPointPartsDestroyer: {explosionFX: Blast, parts: [{view: C, order: 2}, {view: A, order: 0}, {view: B, order: 1}]}
children: {A: {}, B: {}, C: {}, Blast: {from: Effects/Explosion}})");
    Restart();
    auto* hulk = Assets::Create<FarmPointPartsDestroyer>("Hulk");
    const auto left = [&] {
        std::string names;
        for (const char* name : {"A", "B", "C"})
            if (hulk->Object()->Find(name)->LocalScale().x > 0) names += name;
        return names;
    };
    hulk->Destroy();
    EXPECT_EQ(left(), "BC");
    hulk->Restore();
    // The argument reaches through order 1: A and B both go, and C with order 2 stays.
    hulk->Destroy(1);
    game.Wait(1);
    EXPECT_EQ(left(), "C");
}

}  // namespace
