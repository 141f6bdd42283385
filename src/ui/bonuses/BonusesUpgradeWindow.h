// The window where cards and coins raise the bonuses, and the HUD button that opens it.
#pragma once

#include "ui/framework/Window.h"

class BonusUpgradeCard;
class Button;
class Label;
class PlayerBonus;

class BonusesUpgradeButtonWindow : public ParameterlessWindow {
public:
    SceneObject* LootFlyTarget() const;

private:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void Update() override;

    Ref<Button> _button;
    Ref<SceneObject> _upgradeAvailability;
};

// PlayerBonusesUpgrade::ToggleWindow shows and hides it.
class BonusesUpgradeWindow : public ParameterlessWindow {
public:
    void Init(const std::vector<Ref<PlayerBonus>>& bonuses);
    int ZOrder() const override { return -20; }

private:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void OnShowed() override { StartRoutine(KeepCardsCurrent()); }
    void UpdateCounter();
    void UpdateCards() const;
    Routine KeepCardsCurrent();

    std::vector<Ref<SceneObject>> _rows;
    Template<BonusUpgradeCard> _cardPrefab;
    // Completes a half-filled last row.
    Template<> _dummyPrefab;
    Ref<Button> _exitButton;
    Ref<Label> _upgradeCardsCounter;
    std::vector<Ref<BonusUpgradeCard>> _cards;
};
