/*
 * Shows a damage figure that counts towards each new value, and wires the upgrade row below it to
 * the player's level, price and coins. The subclasses supply the kind of unit and may shift the
 * level that the row describes.
 */
#include "ui/merge/TotalDamageWindows.h"

#include "battle/balance/BalanceHelper.h"
#include "battle/balance/EconomyUtils.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/save/Save.h"
#include "core/state/Inventory.h"
#include "engine/canvas/Label.h"
#include "foundation/extensions/FloatExtension.h"
#include "foundation/records/conf/ConfUnits.h"
#include "ui/market/rows/MergeInfoFields.h"
#include "ui/widgets/upgrade/UpgradeField.h"

void TotalDamageWindow::Describe(Fields& fields) {
    fields("total", _textComponent)("upgrade", _upgradeField)("mergeInfo", _mergeInfoField);
}

void TotalDamageWindow::OnInit() {
    const EnumClickerType kind = Kind();
    const auto level = [kind] {
        // A kind the player does not have yet counts as level 0, which also sets its first price.
        return static_cast<uint32_t>(G::GetPlayer().HasFarmer(kind) ? G::GetPlayer().GetFarmerLevel(kind) : 0);
    };
    ViewData data;
    data.GetLevel = level;
    data.GetPrice = [=] { return static_cast<float>(EconomyUtils::Cost(kind, level())); };
    data.GetInfo = [this](uint32_t bought) {
        // For tanks InfoLevel takes one off, so 3 bought describes level 2, and 0 stays 0.
        return BalanceHelper::GetInfo(Kind(), InfoLevel(static_cast<int>(bought)));
    };
    data.HasMoney = [](float price) {
        return price <= static_cast<float>(Save::Inventory().GetConsumableItemAmount(EnumConsumable::COIN));
    };
    const ConfFarm& conf = *G::GetPlayer().GetConfFarmFromType(kind);
    _upgradeField->InitView({0, conf.name, conf.description, conf.iconPath, data});
    _upgradeField->SetClickCallback([this](UpgradeField*, bool byReward) { OnClickUpgrade(byReward); });
    _mergeInfoField->Init(nullptr);
}

void TotalDamageWindow::SetTotalDamage(float value) {
    // With all three equal, a count still running has nowhere to go and the text holds.
    _targetValue = _currentValue = _prevValue = value;
    _textComponent->SetText(FloatExtension::Format(value));
}

void TotalDamageWindow::ChangeTotalDamage(float value) {
    // Starts from the number on screen, not the old target: a change to 300 while the count from
    // 100 to 200 stands at 150 goes on from 150.
    _prevValue = _currentValue;
    _targetValue = value;
    _timer.Reset();
}

void TotalDamageWindow::Update() {
    _mergeInfoField->SetShown(_mergeInfoField->IsNeedShow(*G::GetPlayer().GetConfFarmFromType(Kind())));
    if (_timer.IsCompleted()) return;
    _timer.Tick(Time::Delta());
    _currentValue = Lerp(_prevValue, _targetValue, _timer.Progress());
    _textComponent->SetText(FloatExtension::Format(_currentValue));
}
