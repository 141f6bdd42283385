/*
 * Keeps one floating label per city building and places it over that building's top. Init builds
 * the labels from the list of buildings, and UpdateView then has to be called repeatedly to follow
 * the camera and the buildings' status. A press travels from the label's button through
 * OnButtonClick to the window's OnViewClick, carrying the building's type; the purchase itself is
 * left to whoever listens.
 */
#include "ui/city/CityWindow.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "foundation/extensions/FloatExtension.h"
#include "foundation/pool/Assets.h"
#include "foundation/records/conf/ConfCity.h"
#include "foundation/scene/CanvasExtensions.h"
#include "progression/city/CityBuilding.h"

void CityBuildingView::Describe(Fields& fields) {
    fields("titleArea", _titleArea)("title", _titleText)("hint", _unlockHint)("yOffset", _yOffset);
    fields("lockedIcon", _lockedIcon)("highlightIcon", _highlightIcon)("lockedBlock", _lockedBlock);
    fields("buyButton", _buyButton)("cost", _costText);
    fields("consumableSection", _consumableUnlockSection)("freeSection", _freeUnlockSection);
}

void CityBuildingView::Init(CityBuilding* building) {
    _building = building;
    const ConfCityBuilding& config = building->Config();
    Object()->SetName(std::string(EnumName(config.type)));
    _titleText->SetTerm(config.name);
    // A building without a hint keeps the text that its label was created with.
    if (!config.hintTerm.empty()) _unlockHint->SetTerm(config.hintTerm);
    _costText->SetText(FloatExtension::Format(static_cast<float>(config.price.amount)));
    _buyButton->OnClick.Connect(this, [this, type = config.type] { OnButtonClick(type); });
}

void CityBuildingView::UpdateView() {
    // The building's top is projected from the world onto the canvas, and _yOffset is added
    // afterwards, so the gap stays the same on the canvas whatever the camera's distance.
    const Vec3 top = _building->Object()->Position() + UP_AXIS * _building->Height();
    RectTransform::Of(this)->SetAnchoredPosition(CanvasExtensions::WorldToCanvasPosition(top) + Vec2(0, _yOffset));

    const bool canUnlock = _building->Status() == CityBuildingStatus::CAN_UNLOCK;
    _lockedIcon->SetActive(_building->Status() == CityBuildingStatus::LOCKED);
    _lockedBlock->SetActive(canUnlock);
    _titleArea->SetActive(canUnlock);
    _highlightIcon->SetActive(_building->NeedHighlight());
    // The price parts matter only while the building can be unlocked; otherwise the title and the
    // offer were switched off above.
    if (!canUnlock) return;

    const EnumOfferPrice price = _building->Config().price.priceType;
    _freeUnlockSection->SetActive(price == EnumOfferPrice::FREE);
    _consumableUnlockSection->SetActive(price == EnumOfferPrice::CONSUMABLE);
    // A free building can be pressed without asking CanBuy. With a price that is neither free nor
    // consumable, both sections are off and CanBuy alone decides.
    _buyButton->SetInteractable(price == EnumOfferPrice::FREE || _building->CanBuy());
}

// The list is emptied before the old labels are destroyed, so it never holds a dead one. Each
// label keeps a reference to its building, so a new set of buildings needs a new Init.
void CityWindow::Init(const std::vector<Ref<CityBuilding>>& buildings) {
    // Those of the level before this one.
    for (CityBuildingView* view : std::exchange(_views, {})) view->Object()->Destroy();

    for (CityBuilding* building : buildings) {
        CityBuildingView* view = Assets::Create(_viewPrefab, Object());
        view->Init(building);
        view->OnButtonClick.Connect(this, [this](EnumCityBuilding type) { OnViewClick(type); });
        _views.push_back(view);
    }
}

void CityWindow::UpdateView() {
    for (CityBuildingView* view : _views) view->UpdateView();
}

void CityWindow::WatchUse(const Tracked* watcher, std::function<void()> used) {
    // The callback is copied, not moved, because it is connected once here and once per building:
    // four times for three buildings. Call this after Init, as only buildings that already have a
    // label are covered.
    OnViewClick.Connect(watcher, used);
    // A building that is unlocked has no button left to press, so a tap on the building itself counts too.
    for (CityBuildingView* view : _views) view->Building()->OnUsed.Connect(watcher, used);
}
