/*
 * Fills an upgrade row and keeps it current. InitView stores the data, sets the texts and icon
 * that stay the same and connects the buy event; from then on Update asks the callbacks again in
 * every frame for the level, price, info and whether the money is enough.
 */
#include "ui/widgets/upgrade/UpgradeField.h"

#include "foundation/extensions/FloatExtension.h"
#include "ui/market/rows/GameMarketFieldView.h"

void UpgradeField::Describe(Fields& fields) {
    fields("view", _view);
}

void UpgradeField::InitView(FieldData data) {
    // Comes first, because the calls below read from the stored data.
    _fieldData = std::move(data);
    _view->OnBuyUpgrade.Connect(this, [this](GameMarketClickType, uint32_t, bool byReward) {
        // The callback is looked up at the click, so SetClickCallback may come after InitView.
        // Without one the click does nothing.
        if (_clickCallback) _clickCallback(this, byReward);
    });
    _view->SetUpgradeText(_fieldData->Name, true);
    _view->SetUpgradeDescription(_fieldData->Description, true);
    _view->SetUpgradeEffectPath("UI/Effects/DollarVFX");
    _view->AllowUpgradeByReward();
    _view->SetUpgradeIcon(_fieldData->ShopIconPath);
    UpdateView(_fieldData->Data);
    _view->SetUpButtons(GameMarketClickType::UPGRADE, 0);
}

void UpgradeField::Update() {
    // Until InitView has run there are no callbacks to ask.
    if (_fieldData) UpdateView(_fieldData->Data);
}

void UpgradeField::UpdateView(const ViewData& data) {
    const uint32_t level = data.GetLevel();
    // Asked once, so that the cost on show and the check for money use the same price.
    const float price = data.GetPrice();
    _view->SetLevelValue(level);
    _view->SetUpgradeCost(FloatExtension::Format(price));
    _view->SetUpgradeInfo(data.GetInfo(level));
    if (data.HasMoney(price)) {
        _view->SetUpgradeFieldIsActive();
    } else {
        _view->SetNotEnoughMoney();
    }
}
