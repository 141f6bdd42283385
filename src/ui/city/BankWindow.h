// The bank's screen: how full it is, the button that empties it, and its two upgrades.
#pragma once

#include <array>

#include "ui/framework/Window.h"
#include "ui/widgets/upgrade/UpgradeField.h"

class Bank;
class Button;
class ProgressBar;

class BankProgressArea : public Component {
public:
    void Init(Bank& bank);
    void SyncView();

private:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override { SyncView(); }
    void OnButtonClick();

    Ref<ProgressBar> _progressBar;
    Ref<Button> _getProgressButton;
    Ref<Bank> _bank;
};

// The two rows, which sell a level of capacity and a level of gain.
class UpgradesArea : public Component {
public:
    static constexpr uint32_t CAP_ID = 0;
    static constexpr uint32_t GAIN_ID = 1;

    Event<> OnUpgraded;

    // Capacity first.
    void Init(std::array<FieldData, 2> datas);

private:
    void Describe(Fields& fields) override { fields("capField", _bankCapField)("speedField", _bankSpeedArea); }
    void Buy(const UpgradeField& field, bool byReward);

    Ref<UpgradeField> _bankCapField;
    Ref<UpgradeField> _bankSpeedArea;
};

class UIBankSection : public Component {
public:
    Event<> OnCloseClick;

    void Init(Bank& bank);

private:
    void Describe(Fields& fields) override;
    std::array<FieldData, 2> GetBankUpgradesData() const;

    Ref<BankProgressArea> _progressArea;
    Ref<UpgradesArea> _upgradesArea;
    Ref<Button> _closeButton;
    Ref<Bank> _bank;
};

class BankWindow : public ParameterlessWindow {
public:
    void Init(Bank& bank);

private:
    void Describe(Fields& fields) override { fields("section", _bankSection); }

    Ref<UIBankSection> _bankSection;
};
