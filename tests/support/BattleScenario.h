// A whole-game fixture that begins with the first boss landed, and can hurt it without an army.
#pragma once

#include <fmt/core.h>

#include <set>

#include "battle/level/Level.h"
#include "battle/target/MainFarmPoint.h"
#include "battle/units/BaseFarmer.h"
#include "battle/units/tap/Lightning.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/Session.h"
#include "core/save/Save.h"
#include "core/state/Inventory.h"
#include "support/Scenario.h"

class BattleScenario : public Scenario {
protected:
    void SetUp() override { WaitForBoss(); }

    static Ref<MainFarmPoint> Boss() { return G::GetLevel()->MainFarm(); }
    static uint64_t Coins() { return Save::Inventory().GetConsumableItemAmount(EnumConsumable::COIN); }

    static void Hit(float strength) {
        SendFarmInfo hit;
        hit.Strength = strength;
        Boss()->TakeFarmInfo(hit);
    }
    static void KillBoss() { Hit(Boss()->CurrentHp()); }

    // Until a boss stands there and can be hurt.
    void WaitForBoss() {
        const auto isThere = [] { return G::GetLevel() && G::GetSession()->IsLevelReady() && Boss()->CanGetDamage(); };
        ASSERT_TRUE(game.WaitUntil(isThere, 15));
    }

    // The names of the kinds whose groups have not hurt the current target within that time, while a bolt of the tap
    // weapon strikes it twice a second.
    std::vector<std::string_view> KindsThatDealNoDamage(std::set<EnumClickerType> kinds, double seconds) {
        Subscriptions watching;
        Ref<MainFarmPoint> watched;
        for (double waited = 0; waited < seconds && !kinds.empty(); waited += 0.5) {
            // A new location brings a new target.
            if (G::GetLevel() && G::GetLevel()->CurrentTarget() != watched) {
                watched = G::GetLevel()->CurrentTarget();
                watched->OnApplyFarm.Connect(watching, [&](const ResultFarmInfo& hit) {
                    if (!(hit.SendInfo.Strength > 0)) return;
                    for (const BaseFarmer* group : G::GetPlayer().AllClickers())
                        if (group->Object() == hit.SendInfo.Dealer) kinds.erase(group->Type());
                });
            }
            if (watched && G::GetLevel()) G::GetLevel()->GetLightning()->Shoot(watched);
            game.Wait(0.5);
        }
        std::vector<std::string_view> names;
        for (const EnumClickerType kind : kinds) names.push_back(EnumName(kind));
        return names;
    }

    void Restart(double secondsAway = 0) {
        game.Restart(secondsAway);
        WaitForBoss();
    }
};
