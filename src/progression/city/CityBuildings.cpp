/*
 * Ties the kinds of city building to their features: what makes each unlockable, when it asks for
 * attention and what a tap opens. CityBuilding uses these answers in UpdateStatus() and Open(). A
 * window returned by OnOpen() takes away the way back to the battle until it is hidden, so null is
 * returned when no window covers the city. The answers are read afresh from the save, the player,
 * the session, the level or the windows, and not stored here.
 */
#include "progression/city/CityBuildings.h"

#include "battle/level/Level.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/Session.h"
#include "core/save/Save.h"
#include "core/state/Inventory.h"
#include "progression/bonuses/PlayerBonuses.h"
#include "progression/city/Bank.h"
#include "progression/lab/Lab.h"
#include "ui/bonuses/BonusesUpgradeWindow.h"
#include "ui/city/BankWindow.h"
#include "ui/city/CityMergeWindow.h"
#include "ui/city/LabWindow.h"
#include "ui/daily/RewardsWindow.h"
#include "ui/framework/UI.h"
#include "ui/merge/MergeButtonWindow.h"
#include "ui/wheel/WheelOfFortuneWindow.h"

bool CityBank::CanUnlock() const {
    return Level::HasBank();
}

bool CityBank::IsFilledTo(float share) {
    const Bank& bank = G::GetLevel()->GetBank();
    // Multiplying the capacity avoids a division by 0 at capacity level 0. With a share of 0.5 and
    // a capacity of 12, 6 coins are enough.
    return bank.CurrentCoins() >= share * bank.MaxCap();
}

Window* CityBank::OnOpen() {
    Bank& bank = G::GetLevel()->GetBank();
    // The bank sends its event only when this flag changes, so later visits send nothing.
    bank.SetIsFirstBankEnter(false);
    auto* window = UI::ShowWindow<BankWindow>();
    window->Init(bank);
    return window;
}

bool CityLab::CanUnlock() const {
    return Save::Inventory().IsPurchased(EnumItemType::LAB);
}

bool CityLab::NeedPlayWorkingFeedback() const {
    return Save::Lab().HasResearch();
}

Window* CityLab::OnOpen() {
    return UI::ShowWindow<LabWindow>();
}

bool CityCasino::CanUnlock() const {
    return Save::Inventory().IsPurchased(EnumItemType::WHEEL_OF_FORTUNE);
}

bool CityCasino::NeedHighlight() const {
    WheelOfFortune* wheel = G::GetSession()->GetWheelOfFortune();
    // Without a wheel nothing is highlighted, not even a casino that can be unlocked.
    return wheel && IsUnlockableOr(wheel->GetPriceOffer().GetPriceType() != EnumOfferPrice::UNAVAILABLE);
}

Window* CityCasino::OnOpen() {
    WheelOfFortune* wheel = G::GetSession()->GetWheelOfFortune();
    if (!wheel) return nullptr;
    if (wheel->IsFirstEnter()) wheel->SetIsFirstEnter(false);
    auto* window = UI::ShowWindow<WheelOfFortuneWindow>();
    window->Init(*wheel);
    return window;
}

bool CityMilitaryBase::CanUnlock() const {
    return G::GetPlayer().Bonuses().NeedShowUpgrades();
}

bool CityMilitaryBase::NeedHighlight() const {
    const PlayerBonuses& bonuses = G::GetPlayer().Bonuses();
    const bool hasCards = Save::Inventory().GetConsumableItemAmount(EnumConsumable::CARDS) > 0;
    return IsUnlockableOr(hasCards && bonuses.CanBuyCardByCards()) || bonuses.CanBuyCardByCoins();
}

Window* CityMilitaryBase::OnOpen() {
    PlayerBonusesUpgrade* upgrades = G::GetPlayer().Bonuses().Upgrades();
    if (!upgrades) return nullptr;
    upgrades->ToggleWindow();
    // The toggle may just have closed the window. Null then keeps Open() from taking away the way
    // back for a window that is no longer there to be hidden.
    return UI::IsVisible<BonusesUpgradeWindow>() ? UI::GetWindow<BonusesUpgradeWindow>() : nullptr;
}

bool CityAdministration::CanUnlock() const {
    return G::GetPlayer().HasFarmer(EnumClickerType::PANZER);
}

bool CityAdministration::NeedHighlight() const {
    return IsUnlockableOr(UI::GetOrCreateWindow<RewardsWindow>()->HasRewards());
}

Window* CityAdministration::OnOpen() {
    return UI::ShowWindow<RewardsWindow>();
}

void CityMerge::Start() {
    // The callback may be called after this building is gone, so it holds a Ref and checks it
    // first.
    UI::GetOrCreateWindow<CityMergeWindow>()->SetCallback([self = Ref<CityMerge>(this)] {
        if (self) self->Close();
    });
}

bool CityMerge::CanMergeSquads() {
    // The button window is asked, and created if need be, only when the player has soldier
    // merging.
    return Player::HasSoldiersMerging() && UI::GetOrCreateWindow<MergeButtonWindow>()->HasMerging();
}

bool CityMerge::CanUnlock() const {
    return Player::HasTanksMerging() || CanMergeSquads();
}

bool CityMerge::NeedHighlight() const {
    // UpdateStatus() never takes CAN_UNLOCK back, so the building stays highlighted in that state
    // even when there is nothing left to merge.
    return Status() == CityBuildingStatus::CAN_UNLOCK || CanUnlock();
}

Window* CityMerge::OnOpen() {
    // The choice only floats over the city, so the way back stays open.
    Close();
    auto* choice = UI::GetOrCreateWindow<CityMergeWindow>();
    choice->SetAnchorTarget(Object());
    // A second tap on the building hides the choice again.
    choice->IsVisible() ? choice->Hide() : choice->Show();
    return nullptr;
}
