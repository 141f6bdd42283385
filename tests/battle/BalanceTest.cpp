/*
 * Pins the numbers of the balance: prices, powers, experience levels and curves. The tests built
 * on BalanceTest run in a battle scenario, because they change remote multipliers or switches of
 * the session; the plain Balance tests call static functions with no such set-up. Most
 * expectations are worked values at chosen levels, picked around the points where a rule changes,
 * so a deliberate change of balance means changing the numbers here too.
 */
#include <cmath>
#include <limits>

#include "battle/balance/BalanceHelper.h"
#include "battle/balance/EconomyUtils.h"
#include "battle/balance/SkillPointsScalerHelper.h"
#include "battle/balance/UnitBalance.h"
#include "core/state/PlayerProgress.h"
#include "support/BattleScenario.h"

using enum EnumClickerType;

namespace {

using BalanceTest = BattleScenario;

// Besides ordinary levels, the table holds the far ends: SIMPLE stops at UINT64_MAX, HELICOPTER
// and SATELLITE stop at INT32_MAX, and TAP costs 0 at level 10.
TEST_F(BalanceTest, LevelPrices) {
    struct Case {
        EnumClickerType type;
        uint32_t level;
        uint64_t price;
    };
    // All four remote values are 1, so the table lists the prices before any multiplier. They are
    // set on a shared instance, so the test states them itself and does not rely on what was
    // applied before.
    const auto one = RemoteValue("1");
    EconomyUtils::Instance().ApplyRequestResult(
        {{{"FirstTankPrice", one}, {"FirstHeliPrice", one}, {"TankPriceMult", one}, {"HelicopterPriceMult", one}}});
    // clang-format off
    for (const auto [type, level, price] : std::initializer_list<Case>{
             {SIMPLE, 0, 5}, {SIMPLE, 3, 30}, {SIMPLE, 4, 44}, {SIMPLE, 10, 210}, {SIMPLE, 400, UINT64_MAX},
             {SIMPLE, 900, UINT64_MAX},
             {PANZER, 0, 100}, {PANZER, 1, 180}, {PANZER, 5, 1890}, {PANZER, 6, 8504}, {PANZER, 11, 257'074},
             {PANZER, 26, 1'100'000'000},
             {HELICOPTER, 1, 21'200}, {HELICOPTER, 10, 35'817}, {HELICOPTER, 199, INT32_MAX},
             {ROBOT, 4, 60'000'000}, {SATELLITE, 1, 1'070'000'064}, {SATELLITE, 12, INT32_MAX},
             {TAP, 0, 20}, {TAP, 10, 0}}) {
        EXPECT_EQ(EconomyUtils::Cost(type, level), price) << EnumName(type) << " " << level;
    }
    // clang-format on
    EXPECT_EQ(SkillPointsScalerHelper::GetScalerCost(PANZER, 1), 5400u);
    // A cost that is too large is held at the top of its type and must not wrap round to a small
    // number.
    EXPECT_EQ(SkillPointsScalerHelper::GetScalerCost(HELICOPTER, 19), UINT32_MAX);
    EXPECT_EQ(SkillPointsScalerHelper::GetScalerCost(SATELLITE, 3), 0u);
}

TEST_F(BalanceTest, RemoteMultipliersApplyUnlessTheyAreNotPositive) {
    EconomyUtils::Instance().ApplyRequestResult({{{"FirstTankPrice", RemoteValue("2.5")},
                                                  {"TankPriceMult", RemoteValue("1.5")},
                                                  {"FirstHeliPrice", RemoteValue("-1")},
                                                  {"HelicopterPriceMult", RemoteValue("3")}}});
    // The first price has a multiplier of its own: 100 * 2.5 = 250, with the 1.5 left out. Later
    // levels take only the other one, as in 257'074 * 1.5 = 385'611 below.
    EXPECT_EQ(EconomyUtils::Cost(PANZER, 0), 250u);
    EXPECT_EQ(EconomyUtils::Cost(PANZER, 11), 385'611u);
    // The -1 is refused, so the first price stays at 20'000. The 3 in the same answer still
    // counts: 21'200 * 3 = 63'600 at level 1.
    EXPECT_EQ(EconomyUtils::Cost(HELICOPTER, 0), 20'000u);
    EXPECT_EQ(EconomyUtils::Cost(HELICOPTER, 1), 63'600u);
}

TEST_F(BalanceTest, TheSessionsSwitchesChangeSoldiersAndTanks) {
    for (const int shootType : {0, 1}) {
        G::GetSession()->SetShootType(shootType);
        // Shoot type 1 doubles both the power and the delay: level 11 goes from 1.20909 to
        // 2.41818, and the delay at level 30 from 2 to 4. The price at level 10 is 210 for both
        // types.
        const float scaler = 1.f + shootType;
        for (const auto& [level, power] : {std::pair{10u, 1.f}, {11u, 1.20909f}, {20u, 2.7436f}, {29u, 12.2567f}})
            EXPECT_NEAR(SimpleClickerBalance::CurrentPower(level), power * scaler, 1e-3) << level;
        EXPECT_EQ(SimpleClickerBalance::Conf(30).farmDelay, 2 * scaler);
        EXPECT_EQ(SimpleClickerBalance::Cost(10), 210u);
    }

    // Checked before the switch to MERGING, to show that the same level 30 gives 5 without it and
    // 8 with it.
    EXPECT_EQ(TankBalance::Conf(30).farmsCount, 5u);
    G::GetSession()->SetUpgradeTanksType(EnumUpgradeTanksType::MERGING);
    EXPECT_EQ(TankBalance::Conf(30).farmsCount, 8u);
    EXPECT_EQ(TankBalance::Conf(30).farmDelay, 2.5f);
    // The text sets the present value against the next one, with the next in green.
    EXPECT_EQ(BalanceHelper::GetInfo(PANZER, 4),
              "Count: 2 -> <color=\"green\">3</color>\nReload: 7.50 -> <color=\"green\">9.00</color>\n");
}

TEST(Balance, ExperienceLevelsAtTheirThresholds) {
    // The amounts sit close to each side of a threshold: 1.9 is still level 0, while 1.91 is level
    // 1.
    for (const auto& [exp, level] : {std::pair{1.9f, 0}, {1.91f, 1}, {5.f, 1}, {5.5f, 2}, {16.f, 4}})
        EXPECT_EQ(BalanceHelper::ExpLevel(PANZER, exp), level) << exp;
    // Here the thresholds themselves are tried: exactly 1 gives level 1 and exactly 10 gives level
    // 2, so reaching a threshold is enough.
    for (const auto& [exp, level] : {std::pair{0.9f, 0}, {1.f, 1}, {9.99f, 1}, {10.f, 2}, {42.f, 5}})
        EXPECT_EQ(BalanceHelper::ExpLevel(SATELLITE, exp), level) << exp;
    // ROBOT gains no level even from a large amount.
    EXPECT_EQ(BalanceHelper::ExpLevel(ROBOT, 1000), 0);
    EXPECT_NEAR(BalanceHelper::TargetExpForLevel(PANZER, 26), 3733.5, 0.1);
    EXPECT_NEAR(BalanceHelper::TargetExpForLevel(HELICOPTER, 26), 3871.8, 0.1);
}

// A stored amount comes from the save, so the search must end, and sensibly, for any float at all.
TEST(Balance, ExperienceLevelsOfHostileAmounts) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    constexpr float MAX = std::numeric_limits<float>::max();
    for (const EnumClickerType type : {PANZER, HELICOPTER, SATELLITE}) {
        // The first level whose threshold no float can reach: nothing goes past it.
        const int top = BalanceHelper::ExpLevel(type, INF);
        // Together with the next line this pins down the top level: its own threshold is not
        // finite, while that of the level before still is.
        EXPECT_FALSE(std::isfinite(BalanceHelper::TargetExpForLevel(type, top))) << EnumName(type);
        EXPECT_TRUE(std::isfinite(BalanceHelper::TargetExpForLevel(type, top - 1))) << EnumName(type);
        EXPECT_GT(top, 100) << EnumName(type);
        // Negative amounts, NaN and 0 must all give level 0. NaN needs its own case, since every
        // ordered comparison with it is false. MAX and INF must give the same level, as both pass
        // the last finite threshold.
        for (const auto& [exp, level] :
             {std::pair{-INF, 0}, {-MAX, 0}, {-1.f, 0}, {std::nanf(""), 0}, {0.f, 0}, {MAX, top}, {INF, top}})
            EXPECT_EQ(BalanceHelper::ExpLevel(type, exp), level) << EnumName(type) << " " << exp;
        // Past the last hand-set threshold the levels still rise one by one.
        const int late = BalanceHelper::ExpLevel(type, 1e30f);
        // TargetExpForLevel(type, n) is the amount that ends level n. So the amount must lie above
        // the target of the level before and not above that of the level found, which shows that
        // the search neither stopped early nor went too far.
        EXPECT_LT(BalanceHelper::TargetExpForLevel(type, late - 1), 1e30f) << EnumName(type);
        EXPECT_GE(BalanceHelper::TargetExpForLevel(type, late), 1e30f) << EnumName(type);
    }
}

TEST(Balance, Curves) {
    // Compared exactly, without a tolerance, so even a small change in how the curve is computed
    // or rounded shows up here.
    for (const auto& [level, hp] : {std::pair{0u, 650.f}, {1u, 4100.f}, {2u, 6724.f}, {10u, 351'867.f}, {26u, 1.1e9f}})
        EXPECT_EQ(BalanceHelper::FarmPointMaxHealth(level), hp) << level;
    for (const auto& [level, power] : {std::pair{0u, 5.f}, {1u, 8.f}, {5u, 30.f}, {10u, 71.f}})
        EXPECT_EQ(TankBalance::StompingPower(level), power) << level;
    EXPECT_EQ(SimpleClickerBalance::GetTierMult(9), 55);
    // Tier 9 still has a multiplier of 55, but 10 and -1 lie outside the range and fall back to 1,
    // which leaves the multiplied value as it is.
    EXPECT_EQ(SimpleClickerBalance::GetTierMult(10), 1);
    EXPECT_EQ(SimpleClickerBalance::GetTierMult(-1), 1);
    EXPECT_NEAR(SatelliteBalance::AttackRate(10), 14.686, 1e-3);
    EXPECT_EQ(SatelliteBalance::AttackDuration(0), 4);
    EXPECT_EQ(SatelliteBalance::AttackDuration(34), 8);
}

}  // namespace
