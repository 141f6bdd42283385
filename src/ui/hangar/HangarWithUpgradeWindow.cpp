/*
 * Puts an upgrade button over each hangar point that is occupied when the window is shown. OnShow
 * creates the views, LateUpdate keeps them over their points, and OnHidden destroys them. A click
 * passes from the button to the view's event and on to the window's own event, carrying the point;
 * nothing here spends chips or raises a tier. Tier, price and chip texts change only in
 * UpdateView, which OnShow does not call.
 */
#include "ui/hangar/HangarWithUpgradeWindow.h"

#include <fmt/core.h>

#include "battle/balance/UnitBalance.h"
#include "battle/hangar/HangarView.h"
#include "core/save/Save.h"
#include "core/state/Inventory.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "engine/text/Localization.h"
#include "foundation/pool/Assets.h"
#include "foundation/scene/CanvasExtensions.h"

namespace {
uint64_t Chips() {
    return Save::Inventory().GetConsumableItemAmount(EnumConsumable::CHIP);
}
}  // namespace

void HangarTankUpgradeView::Describe(Fields& fields) {
    fields("tier", _tierText)("button", _upgradeButton)("price", _priceText)("heightOffset", _heightOffset);
}

void HangarTankUpgradeView::SetPoint(HangarPoint& point) {
    _point = &point;
    _upgradeButton->OnClick.Connect(this, [this] { OnUpgradeButtonClicked(*_point); });
}

void HangarTankUpgradeView::UpdatePosition() {
    // A point can empty while its view lives; the view then stays where it last was.
    if (_point->IsFree()) return;
    RectTransform::Of(this)->SetAnchoredPosition(
        CanvasExtensions::WorldToCanvasPosition(_point->Position() + UP_AXIS * _heightOffset));
}

void HangarTankUpgradeView::UpdateView() {
    if (_point->IsFree()) return;
    const FormationUnit& tank = *_point->Content()->Tank();
    const uint64_t cost = TankBalance::GetUpgradeCost(tank.Tier());
    // Tiers are stored from zero and shown from one, so a stored 0 reads as 1.
    _tierText->SetParameter("TIER_NUM", tank.Tier() + 1);
    _priceText->SetText(tank.IsLastTier()
                            ? Localization::Translate("Max")
                            : fmt::format("{0} {1}<sprite index=0>", Localization::Translate("Upgrade"), cost));
    // At a cost of 50, 50 chips enable the button and 49 do not. On the last tier it stays
    // disabled whatever the balance.
    _upgradeButton->SetInteractable(!tank.IsLastTier() && Chips() >= cost);
}

void HangarWithUpgradeWindow::Describe(Fields& fields) {
    fields("upgradeView", _upgradeView)("chips", _chipsCounter);
}

void HangarWithUpgradeWindow::OnShow(HangarView* hangar) {
    for (HangarPoint& point : hangar->AllPoints())
        if (!point.IsFree()) CreateViewForPoint(point);
}

void HangarWithUpgradeWindow::CreateViewForPoint(HangarPoint& point) {
    HangarTankUpgradeView* view = Assets::Create(_upgradeView, Object());
    view->SetPoint(point);
    view->OnUpgradeButtonClicked.Connect(this, [this](HangarPoint& clicked) { OnUpgradeClicked(clicked); });
    _views.push_back(view);
}

void HangarWithUpgradeWindow::LateUpdate() {
    for (const auto& view : _views) view->UpdatePosition();
}

void HangarWithUpgradeWindow::UpdateView() {
    for (const auto& view : _views) view->UpdateView();
    _chipsCounter->SetText(std::to_string(Chips()));
}

void HangarWithUpgradeWindow::OnHidden() {
    // The exchange empties _views before the first Destroy, so the next OnShow starts with no old
    // views.
    for (const auto& view : std::exchange(_views, {})) view->Object()->Destroy();
}
