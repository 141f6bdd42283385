// A whole-game fixture that begins with the first boss landed, and can hurt it without an army.
#pragma once

#include <fmt/core.h>

#include "battle/level/Level.h"
#include "battle/target/MainFarmPoint.h"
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

    void Restart(double secondsAway = 0) {
        game.Restart(secondsAway);
        WaitForBoss();
    }
};
