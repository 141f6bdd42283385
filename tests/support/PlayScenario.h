// A whole-game fixture that begins past the tutorial, with the HUD up.
#pragma once

#include "core/rewards/DailyReward.h"
#include "core/state/DialogEventsData.h"
#include "progression/market/GameMarket.h"
#include "support/BattleScenario.h"

class PlayScenario : public BattleScenario {
public:
    static std::string BuyButton(EnumClickerType kind, std::string_view row = "Upgrades/Rows/UpgradeField") {
        return fmt::format("GameMarketWindow/Dock/Panels/{}/Panel/Tables/{}/Plain/Buy", EnumName(kind), row);
    }

protected:
    void SetUp() override {
        WaitForBoss();
        for (const std::string_view step : EnumNames(EnumDialogEvent{}))
            if (step != "NONE") Save::DialogEvents().SetCompleted(*ParseEnum<EnumDialogEvent>(step));
        // Today's gift counts as taken, or its popup would cover the HUD.
        Ladder().SetDayIndex(1);
        Restart();
        game.WaitForWindow("GameMarketWindow");
    }

    static DailyReward& Ladder() { return dynamic_cast<DailyReward&>(G::GetTimeRewards().Daily()); }

    // And waits for its rows to be fresh.
    void OpenSection(EnumClickerType kind) {
        game.Wait(0.7);
        if (!Look::FindObject(fmt::format("GameMarketWindow/Dock/Panels/{}", EnumName(kind))))
            game.Tap(fmt::format("GameMarketWindow/Dock/Sections/{}/Button", EnumName(kind)));
        game.Step();
    }
};
