/*
 * Rows that lead to the merge screens and appear once the group of their kind has reached its
 * MaxClickers. The base wires the button to the virtual OpenMergeHouse, and each subclass's Update
 * matches the button and its text to whether the player has that kind of merging.
 */
#include "ui/market/rows/MergeInfoFields.h"

#include "battle/level/Level.h"
#include "battle/units/soldiers/SimpleClickerGroup.h"
#include "battle/units/tanks/TankClickerGroup.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/Session.h"
#include "core/state/PlayerProgress.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "ui/framework/UI.h"
#include "ui/hangar/HangarButtonWindow.h"
#include "ui/merge/MergeButtonWindow.h"

namespace {
template <class Group>
bool IsFull(EnumClickerType kind) {
    // The cast gives null both for a kind the player lacks and for a group of another type, so
    // either counts as not full.
    const auto* group = dynamic_cast<const Group*>(G::GetPlayer().TryGetClicker(kind));
    return group && group->ClickersCount() >= Group::MaxClickers;
}
}  // namespace

void MergeInfoField::Describe(Fields& fields) {
    fields("button", _mergeHouseButton)("buttonText", _buttonText);
}

// Replaces the base OnInit without calling it, as Describe does too. These rows therefore have no
// _view and raise no OnBuyUpgrade.
void MergeInfoField::OnInit() {
    _mergeHouseButton->OnClick.Connect(this, &MergeInfoField::OpenMergeHouse);
}

void MergeInfoField::ShowOwnership(bool isOwned, std::string_view ownedTerm, std::string_view missingTerm) {
    _mergeHouseButton->SetInteractable(isOwned);
    _buttonText->SetTerm(std::string(isOwned ? ownedTerm : missingTerm));
}

bool GameMarketMergeInfoField::IsNeedShow(const ConfFarm&) const {
    return IsFull<SimpleClickerGroup>(EnumClickerType::SIMPLE);
}

void GameMarketMergeInfoField::Update() {
    ShowOwnership(Player::HasSoldiersMerging(), "mergeHouse", "noMergeHouse");
}

void GameMarketMergeInfoField::OpenMergeHouse() {
    UI::ShowWindow<MergeButtonWindow>()->TryOpenMerging();
}

// A full tank group is not enough: the session must also upgrade tanks by merging.
bool GameMarketTankMergeInfoField::IsNeedShow(const ConfFarm&) const {
    return G::GetSession()->UpgradeTanksType() == EnumUpgradeTanksType::MERGING &&
           IsFull<TankClickerGroup>(EnumClickerType::PANZER);
}

void GameMarketTankMergeInfoField::Update() {
    ShowOwnership(Player::HasTanksMerging(), "hangarHouse", "noHangarHouse");
}

void GameMarketTankMergeInfoField::OpenMergeHouse() {
    // During a challenge the click does nothing, although the button stays interactable.
    if (!G::GetLevel()->IsChallengeRunning()) UI::ShowWindow<HangarButtonWindow>()->OpenHangar();
}
