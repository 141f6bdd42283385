/*
 * Follows a player's roster of farmer groups through purchases, levels, skill points, rewards and
 * a restart. Buying goes through the player, which creates a group or levels up the one it has,
 * and the effects are read back from the player, the session, the save and the active camera. A
 * farmer that only takes notes shows which hooks the base class calls and in what order.
 */
#include "battle/camera/CameraManager.h"
#include "battle/units/BaseFarmer.h"
#include "foundation/config/Configs.h"
#include "foundation/config/EnumHelper.h"
#include "foundation/records/conf/ConfUnits.h"
#include "support/BattleScenario.h"
#include "support/FailureOf.h"

using enum EnumClickerType;
using testing::ElementsAre;

// Notes what its base class asks of it.
struct NotingFarmer : BaseFarmer {
    void OnInit() override {}
    void OnSetTarget() override {}
    void OnSetLevel() override { notes.push_back(fmt::format("set {}", GetLevel())); }
    // The level is noted as well as the call, because this hook runs while the old level still
    // holds and OnSetLevel runs after the change.
    void OnLevelUp() override { notes.push_back(fmt::format("up from {}", GetLevel())); }
    void Farm() override { notes.push_back("farm"); }
    void EnableSpeedUpView() override { notes.push_back("fast"); }
    void DisableSpeedUpView() override { notes.push_back("slow"); }
    void EnableAttackUpView() override {}
    void DisableAttackUpView() override {}
    void AddAttackMultiplier(float) override {}
    void RemoveAttackMultiplier(float) override {}
    uint32_t SoldiersCount() const override { return 0; }
    float DamagePerSecond() const override { return 0; }

    std::vector<std::string> notes;
};

namespace {

class PlayerTest : public BattleScenario {
protected:
    // The roster's rules are the same for every kind, so the plainest group stands in for them all.
    void SetUp() override {
        BattleScenario::SetUp();
        for (const EnumClickerType type : {SIMPLE, PANZER, SATELLITE}) {
            // Each kind loads its group from the prefab path in its config, so a template must
            // exist there before the first purchase.
            contentDirectory.Write(G::GetPlayer().GetConfFarmFromType(type)->prefabPath + ".yaml",
                                   "from: Clickers/TapGroup");
        }
    }

    static BaseFarmer* Buy(EnumClickerType type) { return G::GetPlayer().AddOrUpdateClicker(type); }
};

TEST_F(PlayerTest, TheFirstPurchaseMakesAGroupAndTheNextOneLevelsItUp) {
    Player& player = G::GetPlayer();
    std::vector<int> grades;
    player.OnChangeGrade.Connect(&player, [&](int grade) { grades.push_back(grade); });

    const BaseFarmer* soldiers = Buy(SIMPLE);
    EXPECT_EQ(CameraManager::GetActiveCamera().type, CameraTypeEnum::FIRST_GRADE);
    EXPECT_EQ(Buy(SIMPLE), soldiers);
    EXPECT_EQ(player.GetFarmerLevel(SIMPLE), 2);
    Buy(SATELLITE);
    for (int i = 0; i < 3; ++i) Buy(PANZER);

    // SIMPLE was bought twice, SATELLITE once and PANZER three times, so a level of 2 can only
    // come from the soldiers.
    EXPECT_EQ(player.GetFarmerLevel(TAP), 2) << "the tap weapon follows the soldiers alone";
    // One grade for each kind, in the order of first purchase. Buying the same kind again reports
    // nothing.
    EXPECT_THAT(grades, ElementsAre(1, 8, 2));
    EXPECT_EQ(CameraManager::GetActiveCamera().type, CameraTypeEnum::FIFTH_GRADE);
    EXPECT_THROW(player.GetFarmerLevel(ROBOT), std::out_of_range);

    Restart();
    // From here on the player is fetched anew instead of through the reference taken before the
    // restart. The types come back in the order they were bought.
    EXPECT_THAT(G::GetPlayer().GetFarmerTypes(), ElementsAre(TAP, SIMPLE, SATELLITE, PANZER));
    EXPECT_EQ(G::GetPlayer().GetFarmerLevel(PANZER), 3);
    EXPECT_EQ(CameraManager::GetActiveCamera().type, CameraTypeEnum::FIFTH_GRADE);
}

TEST_F(PlayerTest, SkillPointsComeFromExperienceAndLootAndNeverGoBelowZero) {
    const Player& player = G::GetPlayer();
    const auto left = [&] { return player.GetRemainingConsumableItem(EnumConsumable::PANZER_SKILL_POINTS); };
    // Points granted before the group exists are kept: they read as 0 now and count in full once
    // the tanks are bought.
    G::GetSession()->ApplyItem(EnumHelper::IdFromConsumableType(EnumConsumable::PANZER_SKILL_POINTS), 20);
    EXPECT_EQ(left(), 0u) << "there are no tanks yet";

    BaseFarmer* tanks = Buy(PANZER);
    tanks->SetExp(16);
    for (int i = 0; i < 3; ++i) tanks->IncSkillPointsScalerLevel();
    // 4 * 1.3 = 5.2 is cut to 5 whole points, added to the 20 from loot.
    EXPECT_EQ(left(), 20u + 5) << "four levels at 1.3 each";
    tanks->SetSkillLevel(EnumSkillType::STRENGTH, 12);
    // The costs fit one point for each of the first ten levels, two for each of the next ten and
    // then three: 10 + 2 * 2 = 14 here, and 10 + 20 + 3 = 33 for level 21.
    EXPECT_EQ(left(), 25u - 14);
    tanks->SetSkillLevel(EnumSkillType::STRENGTH, 21);
    EXPECT_EQ(Player::GetWastedSkillPointsFor(tanks), 33u);
    // 33 spent out of 25 would be -8, which an unsigned number would turn into a huge balance, so
    // the result stops at 0.
    EXPECT_EQ(left(), 0u);

    Buy(SATELLITE)->SetExp(10);
    EXPECT_EQ(player.GetTotalSkillPoints(SATELLITE), 2u) << "with no spell book a level gives one point";
    EXPECT_THROW(player.GetTotalConsumableItem(EnumConsumable::CHIP), std::out_of_range);
}

TEST_F(PlayerTest, TheSessionGrantsAUniqueItemOnceAndRefusesWhatIsNoReward) {
    const uint32_t house = EnumHelper::IdFromUniqueType(EnumItemType::MERGE_HOUSE);
    // An amount of 5 still leaves a single one in the inventory.
    G::GetSession()->ApplyItem(house, 5);
    EXPECT_EQ(Save::Inventory().GetItemAmount(house), 1u);
    EXPECT_TRUE(Player::HasSoldiersMerging());
    // The ID itself is valid in the configs, so the refusal concerns its type and not an unknown
    // name.
    EXPECT_THAT(FailureOf([] { G::GetSession()->ApplyItem(G::GetConfigs().ValidID("@farms_container"), 1); }),
                testing::StartsWith("I don't know any reward with that type."));
}

TEST_F(PlayerTest, AGroupHearsOfLevelsAndSpeedAndHoldsFireWhileTheBossIsDown) {
    auto* group = SceneObject::Create("Group")->AddComponent<NotingFarmer>();
    group->SetLevel(0);
    group->IncLevel();
    // Bonuses add up, 1 + 0.1 + 0.7 = 1.8. The view is switched once for both, and back once when
    // both are gone, even though float sums need not return to exactly 1.
    for (const float bonus : {0.1f, 0.7f}) group->AddAttackSpeedMultiplier(bonus);
    EXPECT_FLOAT_EQ(group->AttackSpeedMultiplier(), 1.8f);
    for (const float bonus : {0.1f, 0.7f}) group->RemoveAttackSpeedMultiplier(bonus);
    EXPECT_TRUE(group->TryFarm());
    KillBoss();
    EXPECT_FALSE(group->TryFarm());
    // SetLevel(0) left no note, and the attempt after the boss died added no second "farm".
    EXPECT_THAT(group->notes, ElementsAre("up from 0", "set 1", "fast", "slow", "farm"));
}

}  // namespace
