/*
 * Clears the battle HUD off the screen for a run and puts it back afterwards. The two functions
 * keep no record of what was up, so Show is no mirror of Hide: it asks the present state of the
 * game which of the optional buttons belong on the screen.
 */
#include "ui/challenges/ChallengeHud.h"

#include "core/G.h"
#include "core/Player.h"
#include "progression/bonuses/PlayerBonuses.h"
#include "ui/bonuses/BonusesUpgradeWindow.h"
#include "ui/challenges/TicketWindows.h"
#include "ui/city/ChangeLocationWindow.h"
#include "ui/framework/UI.h"
#include "ui/hangar/HangarButtonWindow.h"
#include "ui/hud/CoinsCounterWindow.h"
#include "ui/hud/NewEnvironmentProgressionWindow.h"
#include "ui/hud/TargetWindows.h"
#include "ui/merge/MergeButtonWindow.h"
#include "ui/settings/SettingsWindows.h"

void ChallengeHud::Hide() {
    UI::HideWindow<CoinsCounterWindow>();
    UI::HideWindow<SettingsButtonWindow>();
    UI::HideWindow<TicketButtonWindow>();
    UI::HideWindow<TicketsCounterWindow>();
    UI::HideWindow<MergeButtonWindow>();
    UI::HideWindow<MainFarmerHpWindow>();
    UI::HideWindow<ChangeLocationWindow>();
    UI::HideWindow<NewEnvironmentProgressionWindow>();
    if (UI::HasWindow<HangarButtonWindow>()) UI::HideWindow<HangarButtonWindow>();
}

void ChallengeHud::Show() {
    UI::ShowWindow<CoinsCounterWindow>();
    UI::ShowWindow<SettingsButtonWindow>();
    // This window needs a ticket generator to show, and its ShowAgain takes one from the current
    // level.
    UI::GetOrCreateWindow<TicketsCounterWindow>()->ShowAgain();
    // The button holds on to the challenge it last read, so it must read the save again after a
    // run.
    UI::ShowWindow<TicketButtonWindow>()->SyncChallengeData();
    UI::ShowWindow<MainFarmerHpWindow>();
    UI::ShowWindow<NewEnvironmentProgressionWindow>();
    if (Player::HasSoldiersMerging()) UI::GetOrCreateWindow<MergeButtonWindow>()->ShowAgain();
    // A hangar button comes back if it already exists; none is created here.
    if (auto* hangar = UI::HasWindow<HangarButtonWindow>()) hangar->ShowAgain();
    UI::ShowWindow<ChangeLocationWindow>();
    if (G::GetPlayer().Bonuses().NeedShowUpgrades()) UI::ShowWindow<BonusesUpgradeButtonWindow>();
}
