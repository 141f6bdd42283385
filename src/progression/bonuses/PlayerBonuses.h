// The player's bonuses, in the order of the bar, and the way into the window where cards raise them.
#pragma once

#include <memory>

#include "progression/bonuses/PlayerBonus.h"

class BonusesUpgradeWindow;
class BonusesWindow;

class PlayerBonusesUpgrade {
public:
    explicit PlayerBonusesUpgrade(std::vector<Ref<PlayerBonus>> bonuses);
    void ToggleWindow();

private:
    void CreateWindow();

    Ref<BonusesUpgradeWindow> _view;
    std::vector<Ref<PlayerBonus>> _bonuses;
};

class PlayerBonuses {
public:
    Event<EnumBonusType> OnBonusUnlocked;

    PlayerBonuses();
    // Once the remote switches have said which bonuses are in play.
    void InitView();
    void Update();
    void SaveData() const;

    // Null before InitView.
    PlayerBonusesUpgrade* Upgrades() const { return _upgrades.get(); }
    PlayerBonus* FindBonus(EnumBonusType type) const;
    // Another level starts with no cards in it.
    void SetBonus(EnumBonusType type, int level);
    // Level 1 for a locked bonus; one that the player has already keeps its level.
    void Unlock(EnumBonusType type);

    bool BonusIsUnlocked(EnumBonusType type) const;
    bool BonusIsEnhanced(EnumBonusType type) const { return BonusIsUnlocked(type); }
    bool HasUnlockedBonus() const;
    bool NeedShowUpgrades() const;
    bool CanBuyCardByCards() const;
    bool CanBuyCardByCoins() const;

    // The remote switches.
    void RemoveBonusFromList(EnumBonusType type);
    void SetBonusCooldown(EnumBonusType type, float seconds);
    void SetBonusRewardProfit(EnumBonusType type, float seconds);

private:
    static std::unique_ptr<PlayerBonus> GetClassByType(const ConfBonus& config);
    void LoadData();
    void TryShowButtons() const;

    std::vector<std::unique_ptr<PlayerBonus>> _bonuses;
    std::unique_ptr<PlayerBonusesUpgrade> _upgrades;
    Ref<BonusesWindow> _view;
};
