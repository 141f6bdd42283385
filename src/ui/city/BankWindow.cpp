/*
 * Shows how full the bank is, empties it into the player's coins and sells its two upgrades.
 * BankWindow passes the bank to the section, which keeps a pointer to it, wires its areas together
 * and builds the callbacks that the upgrade rows read. Taking money moves coins from the bank to
 * the inventory; buying takes coins from the inventory and raises a level, after which OnUpgraded
 * redraws the progress area. Buy raises the bank of the current level, so Init has to be given
 * that same bank for the rows to show the result.
 */
#include "ui/city/BankWindow.h"

#include "battle/level/Level.h"
#include "core/G.h"
#include "core/save/Save.h"
#include "core/state/Inventory.h"
#include "engine/canvas/controls/Button.h"
#include "engine/math/Saturate.h"
#include "foundation/extensions/FloatExtension.h"
#include "progression/city/Bank.h"
#include "ui/framework/UI.h"
#include "ui/hud/CoinsCounterWindow.h"
#include "ui/widgets/progress/ProgressBar.h"

namespace {
// A price equal to the balance passes: 100 coins can buy what costs 100.
bool HasMoney(float price) {
    return price <= static_cast<float>(Save::Inventory().GetConsumableItemAmount(EnumConsumable::COIN));
}
}  // namespace

void BankProgressArea::Describe(Fields& fields) {
    fields("progressBar", _progressBar)("takeButton", _getProgressButton);
}

void BankProgressArea::Awake() {
    _getProgressButton->OnClick.Connect(this, &BankProgressArea::OnButtonClick);
}

void BankProgressArea::Init(Bank& bank) {
    _bank = &bank;
    SyncView();
}

void BankProgressArea::SyncView() {
    // Update calls this every frame, so it can run before Init has set the bank.
    if (!_bank) return;
    _progressBar->SetFillProgress(_bank->NormalizedProgress());
    _progressBar->SetProgressText(FloatExtension::Format(_bank->CurrentCoins()));
}

void BankProgressArea::OnButtonClick() {
    if (!_bank) return;
    Save::Inventory().AddConsumableItem(EnumConsumable::COIN, Saturate<uint64_t>(_bank->TakeMoney()));
    UI::GetOrCreateWindow<CoinsCounterWindow>()->SyncCoinsCounter(true);
    SyncView();
}

void UpgradesArea::Init(std::array<FieldData, 2> datas) {
    // The position decides the row, so GetBankUpgradesData must keep capacity at 0 and gain at 1.
    _bankCapField->InitView(std::move(datas[0]));
    _bankSpeedArea->InitView(std::move(datas[1]));
    for (UpgradeField* row : {_bankCapField, _bankSpeedArea})
        row->SetClickCallback([this](UpgradeField* field, bool byReward) { Buy(*field, byReward); });
}

void UpgradesArea::Buy(const UpgradeField& field, bool byReward) {
    // An upgrade given as a reward skips both the balance check and the charge.
    if (!byReward) {
        if (!HasMoney(field.Price())) return;
        // The charge comes before the raise because GetPrice works from the live level: at level 3
        // the player owes GetCost(3), not GetCost(4).
        Save::Inventory().RemoveConsumableItem(EnumConsumable::COIN, Saturate<uint64_t>(field.Price()));
    }
    Bank& bank = G::GetLevel()->GetBank();
    field.ID() == CAP_ID ? bank.IncCapLevel() : bank.IncSpeedLevel();
    OnUpgraded();
}

void UIBankSection::Describe(Fields& fields) {
    fields("progressArea", _progressArea)("upgradesArea", _upgradesArea)("closeButton", _closeButton);
}

void UIBankSection::Init(Bank& bank) {
    _bank = &bank;
    _closeButton->OnClick.Connect(this, [this] { OnCloseClick(); });
    _upgradesArea->OnUpgraded.Connect(_progressArea.Get(), &BankProgressArea::SyncView);
    _progressArea->Init(bank);
    _upgradesArea->Init(GetBankUpgradesData());
}

std::array<FieldData, 2> UIBankSection::GetBankUpgradesData() const {
    // The callbacks capture this section and read the level when called, so a row can show the
    // next price after an upgrade without new data. The section must outlive the rows that hold
    // them.
    const ViewData cap{.GetLevel = [this] { return _bank->CapLevel(); },
                       .GetPrice = [this] { return BankCap::GetCost(_bank->CapLevel()); },
                       .GetDescription = {},
                       .GetInfo = BankCap::GetInfo,
                       .HasMoney = HasMoney};
    const ViewData gain{.GetLevel = [this] { return _bank->GainLevel(); },
                        .GetPrice = [this] { return BankInc::GetCost(_bank->GainLevel()); },
                        .GetDescription = {},
                        .GetInfo = BankInc::GetInfo,
                        .HasMoney = HasMoney};
    return {{{UpgradesArea::CAP_ID, "bankUpgradeCapName", "bankUpgradeCapDesc", "UI/Bank/Cap", cap},
             {UpgradesArea::GAIN_ID, "bankUpgradeGainName", "bankUpgradeGainDesc", "UI/Bank/Gain", gain}}};
}

void BankWindow::Init(Bank& bank) {
    _bankSection->OnCloseClick.Connect(this, &BankWindow::Close);
    _bankSection->Init(bank);
}
