// The robots' twelve lasers: each adds damage to every volley and is paid for in coins.
#pragma once

#include "battle/skills/BaseSkill.h"

// Holds the formulas for all lasers; a concrete one supplies only its base profit and its coins
// per unit of profit. The damage is added to the attack, so several lasers stack.
class RobotSkills : public AttackSkill {
public:
    // Each level costs 5% more than the one before, starting from the base cost at level 0.
    static constexpr float KOEF_COST = 1.05f;

    virtual float BaseProfit() const = 0;
    virtual float CoefCost() const = 0;
    // The product is taken in float because it can exceed an int: 4,200,000 times 30,000 is 126
    // billion.
    float BaseCost() const { return BaseProfit() * CoefCost(); }
    float GetProfit(uint32_t level) const;

    void ApplyTo(AttackData& info, uint32_t level) const override;
    uint64_t GetCost(uint32_t level) const override;
    std::string GetInfo(uint32_t level) const override;
};

// Both numbers are part of the type, so every distinct pair makes a class of its own that the
// catalogue can create without arguments.
template <int Profit, int CoinsPerProfit>
class RobotLaser : public RobotSkills {
public:
    float BaseProfit() const override { return Profit; }
    float CoefCost() const override { return CoinsPerProfit; }
};

using WeakLaser = RobotLaser<10'000, 300>;
using MediumLaser = RobotLaser<30'000, 500>;
using StrongLaser = RobotLaser<65'000, 850>;
using UltraStrongLaser = RobotLaser<140'000, 1500>;
using WeakShockLaser = RobotLaser<250'000, 2800>;
using MediumShockLaser = RobotLaser<470'000, 4600>;
using StrongShockLaser = RobotLaser<690'000, 6000>;
using UltraShockLaser = RobotLaser<900'000, 9500>;
using WeakKillingLaser = RobotLaser<1'300'000, 13'000>;
using MediumKillingLaser = RobotLaser<1'650'000, 17'000>;
using StrongKillingLaser = RobotLaser<2'500'000, 23'000>;
using UltraKillingLaser = RobotLaser<4'200'000, 30'000>;
