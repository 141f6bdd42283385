/*
 * Runs the trips to the city. VisitCity deals first with a bank, lab or merge window that is open,
 * then decides whether a trip is due, and once in the city presses one thing a turn until nothing
 * is wanted and it heads back to battle. TimeFor spaces out both the trips and the work at each
 * building, which lets a visit come to an end.
 */
#include "battle/balance/UnitBalance.h"
#include "battle/level/Level.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/save/Save.h"
#include "core/state/Inventory.h"
#include "drive/Driver.h"
#include "drive/player/Habits.h"
#include "drive/player/KeenPlayer.h"
#include "progression/city/Bank.h"
#include "progression/city/CityBuilding.h"
#include "progression/city/CityLocation.h"
#include "progression/lab/Lab.h"
#include "ui/framework/UI.h"

namespace {
constexpr double SECONDS_BETWEEN_VISITS = 150;
// Shorter than the time between visits, so a chore done in the first 50 seconds of a visit is due
// again when the next one may start.
constexpr double LONGEST_VISIT = 100;

uint64_t Held(EnumConsumable item) {
    return Save::Inventory().GetConsumableItemAmount(item);
}

bool UseBank(KeenPlayer& player) {
    const Bank& bank = G::GetLevel()->GetBank();
    // Without the time limit, a vault that keeps filling would be emptied turn after turn and hold
    // the player here.
    if (bank.CurrentCoins() >= 1 && player.TimeFor("empty the bank", LONGEST_VISIT))
        return player.Press("BankWindow/Panel/Vault/Take");
    // A little on each visit, and the vault first: it is what limits the bank.
    const bool wantsGain = bank.GainLevel() == 0;
    const float price = wantsGain ? BankInc::GetCost(bank.GainLevel()) : BankCap::GetCost(bank.CapLevel());
    // Buys only when the price is under a fiftieth of the coins held: a price of 100 needs more
    // than 5000.
    return price * 50 < static_cast<float>(Held(EnumConsumable::COIN)) && player.TimeFor("upgrade the bank", 2) &&
           player.Press(fmt::format("BankWindow/Panel/Upgrades/{}/Plain/Buy", wantsGain ? "Gain" : "Cap"));
}

bool StartResearch(KeenPlayer& player) {
    if (!player.PressAny("LabWindow/", "/Buy")) return false;
    player.Note("first research");
    return true;
}

bool HasBusinessAt(const CityBuilding& building) {
    if (building.Status() != CityBuildingStatus::UNLOCKED) return false;
    switch (building.Config().type) {
        case EnumCityBuilding::LAB:
            return !building.NeedPlayWorkingFeedback() && Held(EnumConsumable::RESEARCH_TOKEN) > 0;
        case EnumCityBuilding::MERGE:
            return Player::HasTanksMerging() && Held(EnumConsumable::CHIP) >= TankBalance::GetUpgradeCost(0);
        default: return building.NeedHighlight();
    }
}
}  // namespace

bool Habits::VisitCity(KeenPlayer& player) {
    const Look& sees = player.Sees();
    if (sees.HasWindow("BankWindow")) return UseBank(player) || player.Press("BankWindow/Panel/Close");
    if (sees.HasWindow("LabWindow")) return StartResearch(player) || player.Press("LabWindow/Panel/Close");
    if (player.Press("CityMergeWindow/Tanks/Button")) return true;

    const auto buildings = G::GetLevel()->City()->GetComponentsInChildren<CityBuilding>();
    if (!sees.HasWindow("CityWindow")) {
        if (!sees.FindTarget("ChangeLocationWindow/ToCity")) return false;
        const auto calls = [](const CityBuilding* building) { return building->CanBuy() || HasBusinessAt(*building); };
        // The buildings are asked first, so the 150 seconds start only when one of them gives a
        // reason to go. A tutorial sends the player regardless.
        const bool isDue = std::ranges::any_of(buildings, calls) && player.TimeFor("city", SECONDS_BETWEEN_VISITS);
        if (!(isDue || UI::IsTutorialActive()) || !player.Press("ChangeLocationWindow/ToCity")) return false;
        player.Game.Wait(0.7);
        return true;
    }

    if (player.PressAny("CityWindow/", "/Buy")) return true;
    for (const CityBuilding* building : buildings) {
        const std::string path = Look::PathOf(*building->Object());
        // The path names the chore, so every building has a clock of its own. During a tutorial
        // the clocks are ignored and the first building that can be pressed is taken.
        const bool isWanted =
            UI::IsTutorialActive() || (HasBusinessAt(*building) && player.TimeFor(path, LONGEST_VISIT));
        if (isWanted && player.Press(path)) return true;
    }
    // True whether or not the button could be pressed, so the habits further down never act on the
    // city screen.
    player.Press("ChangeLocationWindow/ToBattle");
    return true;
}
