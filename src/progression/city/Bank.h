// The city's bank, which fills with coins by itself up to its capacity, also while the game is closed.
#pragma once

#include <memory>
#include <string>

#include "core/CreatedObjectNotifier.h"
#include "engine/scene/Ref.h"
#include "foundation/records/data/DataFeatures.h"

// The two upgrades: the capacity, and the coins gained each second. A cost is that of the level after `level`.
namespace BankCap {
float GetValue(uint32_t level);
float GetCost(uint32_t level);
std::string GetInfo(uint32_t level);
}  // namespace BankCap

namespace BankInc {
float GetValue(uint32_t level);
float GetCost(uint32_t level);
std::string GetInfo(uint32_t level);
}  // namespace BankInc

class Bank : public Tracked, public INotifyCreation {
public:
    explicit Bank(const DataBank& progress);
    static std::unique_ptr<Bank> Create(const DataBank& progress);
    DataBank GetData() const;

    // A clock set back since the last visit gives a negative time away: that earns nothing and takes nothing.
    void Tick(float deltaTime) {
        if (deltaTime > 0) SetCurrentCoins(_currentCoins + IncSpeed() * deltaTime);
    }
    // Empties the bank.
    float TakeMoney();
    float CurrentCoins() const { return _currentCoins; }
    void SetCurrentCoins(float coins);

    float MaxCap() const { return BankCap::GetValue(CapLevel()); }
    float IncSpeed() const { return BankInc::GetValue(GainLevel()); }
    // Both 0 for a bank that cannot fill yet.
    float NormalizedProgress() const;
    float TimeToFull() const;

    uint32_t CapLevel() const { return _progress.upgrades.capLevel; }
    uint32_t GainLevel() const { return _progress.upgrades.gainLevel; }
    // The caller pays.
    void IncCapLevel();
    void IncSpeedLevel();

    bool IsFirstBankEnter() const { return _progress.isFirstBankEnter; }
    void SetIsFirstBankEnter(bool isFirst);

private:
    DataBank _progress;
    float _currentCoins = 0;
};
