/*
 * Draws one item of a daily offer: its icon, amount, price label and received state. Init stores
 * the item and fills the view, while Update follows the offer's state every frame to switch
 * between the loading and the price bar. A press is only passed on through OnClick, so the owner
 * handles the offer and calls PlayCollectVFX itself.
 */
#include "ui/daily/DailyItemUI.h"

#include "battle/skills/SkillsHelper.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "foundation/extensions/FloatExtension.h"
#include "foundation/pool/Assets.h"
#include "foundation/records/conf/ConfTimeRewards.h"

namespace {

// An item with no effect listed throws, so a new kind of daily reward needs a case here before it
// can be collected with an effect.
std::string CollectEffectPath(EnumConsumable item) {
    switch (item) {
        case EnumConsumable::COIN: return "UI/Effects/DollarVFX";
        case EnumConsumable::TICKET: return "UI/Effects/TicketVFX";
        case EnumConsumable::CARDS: return "UI/Effects/CardVFX";
        case EnumConsumable::PANZER_SKILL_POINTS:
            return SkillsHelper::GetSkillUpgradeEffectPath(EnumClickerType::PANZER);
        case EnumConsumable::HELICOPTER_SKILL_POINTS:
            return SkillsHelper::GetSkillUpgradeEffectPath(EnumClickerType::HELICOPTER);
        default: throw std::out_of_range("item");
    }
}

}  // namespace

void DailyItemUI::Describe(Fields& fields) {
    fields("button", _button)("icon", _itemIcon)("amount", _itemsAmountText)("effects", _vfxContainer);
    fields("priceBar", _priceBar)("priceText", _priceText)("priceIcon", _consumableIcon)("loadingBar", _loadingBar);
    fields("whenReceived", _receivedStateObjects)("untilReceived", _activeStateObjects);
}

void DailyItemUI::Awake() {
    _button->OnClick.Connect(this, [this] { OnClick(); });
}

void DailyItemUI::Init(DailyOffer::Item item) {
    _data = std::move(item);
    FillView();
}

void DailyItemUI::FillView() {
    if (!_data) return;
    _itemIcon->SetSprite(_data->Conf.iconPath);
    _itemsAmountText->SetText(FloatExtension::Format(static_cast<float>(_data->ActualAmount)));

    const bool isFree = _data->Conf.offerType == EnumOfferType::FREE;
    // Every offer type other than FREE is labelled as ads and shows the icon.
    _priceText->SetTerm(isFree ? "Free" : "Ads");
    _consumableIcon->Object()->SetActive(!isFree);

    for (SceneObject* part : _receivedStateObjects) part->SetActive(_data->WasReceived());
    for (SceneObject* part : _activeStateObjects) part->SetActive(!_data->WasReceived());
    // Sets the bars at once instead of leaving them stale until the next frame.
    Update();
}

void DailyItemUI::Update() {
    // Frames can pass before Init supplies the item.
    if (!_data) return;
    const bool isLoading = _data->State == EnumOfferState::LOADING;
    _loadingBar->SetActive(isLoading);
    // The two bars never show together. An item that was received and is not loading shows
    // neither.
    _priceBar->SetActive(!isLoading && !_data->WasReceived());
}

// Needs an earlier Init, since the effect is chosen by the stored item.
void DailyItemUI::PlayCollectVFX() {
    // The effect plays at once and removes itself.
    Assets::Create(CollectEffectPath(_data->Conf.offerItem.item), _vfxContainer);
}
