/*
 * Has a helicopter and a satellite attack a boss in simulated time, and checks when their hits
 * land, how strong they are and how much experience they bring. Enlist prepares a boss, hires the
 * unit and collects the strength of the boss's hits in a list that the tests clear between phases.
 */
#include "battle/units/helicopter/Helicopter.h"
#include "battle/units/satellite/SatelliteClicker.h"
#include "support/BattleScenario.h"

namespace {
class AirForce : public BattleScenario {
protected:
    // Records the unit's hits, on a boss that has had time to grow too strong to fall to them.
    template <class Unit>
    Unit& Enlist(EnumClickerType kind) {
        while (Boss()->MaxHp() < 5e6f) {
            KillBoss();
            WaitForBoss();
        }
        // The cast is unchecked, so Unit has to be the class that belongs to this kind.
        auto* unit = static_cast<Unit*>(G::GetPlayer().AddOrUpdateClicker(kind));
        // The connection belongs to the present boss and would not follow to the next. The
        // satellite's first sweep takes 8 * 156250 = 1250000 and the stronger second at most 8 *
        // 468750 = 3750000, so together they stay within the health asked for above.
        Boss()->OnApplyFarm.Connect(unit, [this](const ResultFarmInfo& result) { hits.push_back(result.Strength); });
        return *unit;
    }

    std::vector<float> hits;
};

TEST_F(AirForce, TheHelicopterFiresTwoRocketsAtHalfItsPeriodAndItsGunOnlyAtShootingTypeZero) {
    auto& helicopter = Enlist<Helicopter>(EnumClickerType::HELICOPTER);
    helicopter.SetTarget(Boss());
    game.Wait(32);
    EXPECT_TRUE(hits.empty());
    game.Wait(2);
    // Nothing for 32 seconds, then both rockets within the next two. Experience grows by one for
    // each hit.
    EXPECT_EQ(hits, std::vector<float>(2, 1313));
    EXPECT_EQ(helicopter.Exp(), 2);

    hits.clear();
    helicopter.SetExp(0);
    G::GetSession()->SetShootType(0);
    game.Wait(3);
    ASSERT_GE(hits.size(), 5u);
    EXPECT_NEAR(hits[0], 262.65f / 161, 0.01f);

    // Damage grows with the level, and at this one it must still fit a float instead of becoming
    // infinite.
    helicopter.SetLevel(20000);
    EXPECT_TRUE(std::isfinite(helicopter.DamagePerSecond()));
}

TEST_F(AirForce, ASweepDealsItsPowerInEightTicksAndSkillsWidenAndWarmIt) {
    auto& satellite = Enlist<SatelliteClicker>(EnumClickerType::SATELLITE);
    game.Wait(7.4);
    EXPECT_FALSE(satellite.IsAttacking());
    game.Wait(4.5);
    EXPECT_EQ(hits, std::vector<float>(8, 156250));
    EXPECT_EQ(satellite.Exp(), 8);

    hits.clear();
    satellite.SetSkillLevel(EnumSkillType::LASER_WIDTH, 5);
    satellite.SetSkillLevel(EnumSkillType::WARMING_TIME, 20);
    game.Wait(14);
    EXPECT_TRUE(hits.empty());
    game.Wait(5);
    ASSERT_EQ(hits.size(), 8u);
    // Level 5 of the width skill multiplies by 1.5. Warming adds a factor that has reached 1.125
    // at the first tick and 2 at the last, which fits a rise of one eighth per tick.
    EXPECT_FLOAT_EQ(hits.front(), 156250 * 1.5f * 1.125f);
    EXPECT_FLOAT_EQ(hits.back(), 156250 * 1.5f * 2);
}
}  // namespace
