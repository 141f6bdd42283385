// One button of the bonus bar, as a rule: locked, ready, running or cooling down, and raised by cards and coins.
#pragma once

#include <optional>

#include "core/time/RealtimeTimer.h"
#include "core/time/SimpleTimer.h"
#include "foundation/records/conf/ConfBonuses.h"
#include "foundation/records/data/DataArmy.h"

class BonusButton;

class PlayerBonus : public Tracked {
public:
    explicit PlayerBonus(const ConfBonus& config);

    // The cards that fill a level, and the coins that then buy the next.
    static int GetExp(int level);
    static float GetCost(int level);

    void InitView(BonusButton* view);
    void SetData(DataBonus data);
    void Update();

    const ConfBonus& Config() const { return _config; }
    const std::optional<DataBonus>& Data() const { return _data; }
    EnumBonusType Type() const { return _config.bonus_type; }
    int GetLevel() const;
    int UpgradePoints() const;
    bool IsUnlocked() const { return GetLevel() > 0; }
    bool IsMaxLevel() const { return GetLevel() >= std::ssize(_config.levels); }
    bool IsReady() const { return IsUnlocked() && _activeTimer.IsCompleted() && _cooldownTimer.IsCompleted(); }
    bool CanUpgrade() const { return _config.canUpgrade; }

    // Spends a card, which the caller has checked for.
    void AddUpgradePoint();
    bool CheckCardForBuyingByCards() const;
    bool CheckCardForBuyingByCoin() const;

    // The remote switches. A bonus that is not enabled is out of play.
    bool IsABEnabled() const { return _isAbEnabled; }
    void SetABEnabled(bool isEnabled);
    void SetRewardProfit(float seconds);
    void OverrideCooldown(float seconds) { _overridenCooldown = seconds; }

protected:
    virtual void OnActiveTimeEnded();
    virtual void OnUsed(const ConfBonusLevel& level) = 0;

private:
    void OnViewClicked();
    void OnRewardButtonResult(bool result);
    void Use();
    void StartCooldown(DateTime from, const ConfBonusLevel& level);
    float GetCooldownTime(const ConfBonusLevel& level) const;
    const ConfBonusLevel& CurrentRow() const { return _config.levels.at(GetLevel() - 1); }
    bool HasNextLevel() const { return IsUnlocked() && _isAbEnabled && CanUpgrade() && !IsMaxLevel(); }
    void ShowState();

    const ConfBonus& _config;
    std::optional<DataBonus> _data;
    RealtimeTimer _cooldownTimer;
    SimpleTimer _activeTimer;
    const ConfBonusLevel* _usedLevel = nullptr;
    Ref<BonusButton> _view;
    // The seconds that a video takes off the cooldown.
    float _rewardProfit = 60;
    bool _isAbEnabled = true;
    std::optional<float> _overridenCooldown;
};
