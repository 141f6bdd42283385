/*
 * Checks skills from three sides: the text they show for a level, their way through a save, and
 * what they do to an attack. Single skills are called directly, while a farmer group applies its
 * whole set to one AttackData that each skill changes in turn. The random parts are repeated often
 * enough for their limits to show.
 */
#include "battle/skills/HelicopterSkills.h"
#include "battle/skills/RobotSkills.h"
#include "battle/skills/SkillsSystem.h"
#include "battle/skills/TankSkills.h"
#include "battle/units/BaseFarmer.h"
#include "support/BattleScenario.h"
#include "support/FailureOf.h"

using enum EnumSkillType;

namespace {

using SkillsTest = BattleScenario;

std::string Green(const std::string& text) {
    return "<color=\"green\">" + text + "</color>";
}

TEST_F(SkillsTest, InfoLines) {
    // The text sets the value at the given level against the next one. At level 0 there is no
    // current value, so WEAK_LASER shows a single number.
    const auto info = [](EnumSkillType type, uint32_t level) { return SkillsSystem::Get(type).GetInfo(level); };
    EXPECT_EQ(info(CRITICAL_STOMP, 1),
              "Damage: 215% -> " + Green("230%") + "\nChance: 4% -> " + Green("8%") + "\nExperience: 200%\n");
    EXPECT_EQ(info(WEAK_LASER, 0), "<size=40>" + Green("10K") + "\n</size>");
    EXPECT_EQ(info(BONUS_COOLDOWN, 2), "Duration: " + Green("-10%") + " -> " + Green("-15%") + "\n");
    EXPECT_EQ(info(STRONG_SOLDIERS, 1), "Power: " + Green("+0%") + " -> " + Green("+2.5%") + "\n");
    EXPECT_EQ(info(ROBOT_CRIT_CHANCE, 1), "Crit: 50% -> " + Green("75%") + "\n");
}

TEST_F(SkillsTest, EveryKindHasAConfigAndTextsAndSurvivesTheSave) {
    std::vector<GameSkillData> all = SkillsSystem::GetDefaultSkillsForPlayer();
    for (const auto kind :
         {EnumClickerType::PANZER, EnumClickerType::HELICOPTER, EnumClickerType::ROBOT, EnumClickerType::SATELLITE})
        std::ranges::copy(SkillsSystem::GetDefaultSkillsFor(kind), std::back_inserter(all));
    // Each entry gets its own index as level, so entries that a save swaps or drops are noticed.
    for (uint32_t i = 0; i < all.size(); ++i) all[i].SetLevel(i);

    std::set<EnumSkillType> kinds;
    const std::vector<GameSkillData> loaded = SkillsSystem::FromSave(SkillsSystem::ToSave(all));
    ASSERT_EQ(loaded.size(), all.size());
    for (uint32_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(loaded[i].Type, all[i].Type);
        EXPECT_EQ(loaded[i].Level, i);
        EXPECT_NE(loaded[i].Skill->GetInfo(i), "");
        // A set, because the count below is of distinct types, however often one appears in the
        // lists.
        kinds.insert(loaded[i].Type);
    }
    EXPECT_EQ(kinds.size(), 29u);
    EXPECT_EQ(FailureOf([] { SkillsSystem::GetTypeFromID(7); }), "Doesnt has skill with id7");
}

TEST_F(SkillsTest, AGroupAppliesStrengthBeforeTheCriticalHitWhateverOrderItGetsThemIn) {
    BaseFarmer& group = G::GetPlayer().GetClicker(EnumClickerType::TAP);
    // The critical hit is listed first on purpose. Strength starts at 9 and the call below raises
    // it to 10.
    group.SetSkills(
        {{CRITICAL_STOMP, &SkillsSystem::Get(CRITICAL_STOMP), 20}, {STRENGTH, &SkillsSystem::Get(STRENGTH), 9}});
    group.IncSkillLevel(SkillsSystem::Get(STRENGTH).ID());

    int crits = 0;
    for (int shot = 0; shot < 1000; ++shot) {
        AttackData attack(10, 1, FarmType::DEFAULT);
        group.ApplyAttackSkills(attack);
        const bool isCrit = attack.DamageType == FarmType::CRIT;
        crits += isCrit;
        // Strength turns 10 into 20. The critical hit at level 20 deals 200% + 20 * 15% = 500%,
        // and 20 * 5 = 100, which shows that it came second.
        ASSERT_FLOAT_EQ(attack.Strength, isCrit ? 100 : 20);
        ASSERT_FLOAT_EQ(attack.Exp, isCrit ? 2 : 1);
    }
    // At 4% a level the chance would be 80%, but it is capped at 50%. The spread of 1000 such
    // shots is about 16, so 60 leaves room for chance.
    EXPECT_NEAR(crits, 500, 60) << "the chance stops at a half";
}

TEST(Skills, LasersAndRockets) {
    EXPECT_EQ(WeakLaser().GetCost(0), 3'000'000u);
    // One less than 3,000,000 plus 5%, so this also pins down how the price is cut to a whole
    // number.
    EXPECT_EQ(WeakLaser().GetCost(1), 3'149'999u);
    AttackData attack(5, 0, FarmType::DEFAULT);
    WeakLaser().ApplyTo(attack, 0);
    MediumLaser().ApplyTo(attack, 2);
    // Lasers add to the attack instead of multiplying it: the 5 it began with is still there
    // beside their 54,000.
    EXPECT_FLOAT_EQ(attack.Strength, 54'005);

    const auto salvos = [](uint32_t level) {
        std::set<int> sizes;
        // The set keeps each size that came up. With 300 draws it is unlikely that a possible size
        // is missed.
        for (int i = 0; i < 300; ++i) sizes.insert(MultiplyRocketCount::RandomizeRocketCount(level));
        return sizes;
    };
    EXPECT_EQ(salvos(2), std::set{2});
    EXPECT_EQ(salvos(6), (std::set{2, 4}));
}

}  // namespace
