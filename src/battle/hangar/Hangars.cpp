/*
 * Adds to the common hangar the two ways of raising a tier. With merging, a drag highlights the
 * possible partners and hides the others; the drop then merges the tank into a partner or moves it
 * to a slot, and the normal look returns. With upgrading, a click in the window pays chips for the
 * tank on that slot. Both save the tanks after a change.
 */
#include "battle/hangar/Hangars.h"

#include "battle/balance/UnitBalance.h"
#include "battle/merge/MergeClickers.h"
#include "core/save/Save.h"
#include "core/state/Inventory.h"
#include "services/ads/Ads.h"
#include "services/sound/Vibration.h"
#include "ui/framework/UI.h"
#include "ui/hangar/HangarWithUpgradeWindow.h"
#include "ui/merge/TierViewWindow.h"

namespace {
constexpr float MERGE_REACH = 3.5f;

bool CanMerge(const HangarContent* first, const HangarContent* second) {
    return MergeClickers::CanMerge(first->Tank(), second->Tank());
}
}  // namespace

void HangarWithMerge::OnOpen() {
    _tierViewWindow = UI::ShowWindow<TankTierViewWindow>();
    // The first lay-out raises no event, so its tanks go through the same handler here. The tier
    // window must exist by then, because the handler adds each tank to it.
    for (HangarPoint& point : _view->AllPoints())
        if (!point.IsFree()) OnPointAddedTank(point);
    Ads::OnInterShowed().Connect(this, &HangarWithMerge::OnShowedAds);
}

void HangarWithMerge::OnClose() {
    Ads::OnInterShowed().Disconnect(this);
    UI::CloseWindow<TankTierViewWindow>();
}

void HangarWithMerge::OnPointAddedTank(HangarPoint& point) {
    HangarContent* content = point.Content();
    content->CanDragging = true;
    content->OnDraggingStart.Connect(this, [this, content] { OnModelStartDragging(content); });
    content->OnDraggingEnd.Connect(this, [this, content] { OnModelEndDragging(content); });
    _tierViewWindow->AddClicker(content);
}

void HangarWithMerge::OnModelStartDragging(HangarContent* content) {
    _draggingModel = content;
    for (HangarContent* other : _view->GetTankHangars()) {
        if (CanMerge(content, other)) {
            other->ActivateHighlight();
        } else if (other != content) {
            other->Hide();
            _tierViewWindow->HideTierViewFor(other);
        }
    }
}

void HangarWithMerge::OnModelEndDragging(HangarContent* content) {
    const std::vector<HangarContent*> all = _view->GetTankHangars();
    const auto partner = NearestTo(
        *content, MERGE_REACH, all.begin(), all.end(),
        [&](const HangarContent* other) { return CanMerge(content, other); },
        [](const HangarContent* other) { return other->Object()->Position(); });
    // Merging goes before moving and reaches further, 3.5 against 2 for slots. An equal tank 3
    // away therefore wins over a free slot 1 away.
    partner != all.end() ? Merge(content, *partner) : ChangeTargetPositionForModel(content);
    SetDefaultStateForModels();
}

void HangarWithMerge::Merge(HangarContent* first, HangarContent* second) {
    // The dragged tank is used up, and the one it was dropped on stays in its slot with the higher
    // tier.
    IncTier(second);
    Remove(first);
    // Forgotten at once, since an advert shown later would otherwise look for the slot of a tank
    // that no longer has one.
    _draggingModel = nullptr;
    SaveTanksState();
    _tierViewWindow->RemoveClicker(first);
    _tierViewWindow->IncMergerTier(second);
    OnGroupChangeStats();
    Vibration::VibrateMedium();
}

void HangarWithMerge::OnShowedAds() {
    if (!_draggingModel) return;
    // An advert during a drag puts the tank back on its slot and brings the hidden ones back into
    // view.
    _view->GetPointFor(_draggingModel)->ForceMoveViewOnPosition();
    SetDefaultStateForModels();
}

void HangarWithMerge::SetDefaultStateForModels() {
    for (HangarContent* content : _view->GetTankHangars()) {
        content->SetDefaultState();
        _tierViewWindow->ShowTierViewFor(content);
    }
}

void HangarWithUpgrade::OnOpen() {
    _window = UI::ShowWindow<HangarWithUpgradeWindow>(_view.Get());
    _window->OnUpgradeClicked.Connect(this, &HangarWithUpgrade::OnViewUpgradeClicked);
    _window->UpdateView();
}

void HangarWithUpgrade::OnClose() {
    UI::CloseWindow<HangarWithUpgradeWindow>();
}

void HangarWithUpgrade::OnPointAddedTank(HangarPoint& point) {
    _window->CreateViewForPoint(point);
    _window->UpdateView();
}

void HangarWithUpgrade::OnViewUpgradeClicked(HangarPoint& point) {
    // The price is that of the tier before the raise. If the chips don't suffice, nothing changes.
    if (!Save::Inventory().TrySpend(EnumConsumable::CHIP, TankBalance::GetUpgradeCost(point.Content()->Tier()))) return;
    IncTier(point.Content());
    SaveTanksState();
    _window->UpdateView();
}
