/*
 * Keeps a balance of coins between 0 and a capacity. Capacity and income are computed from two
 * upgrade levels, and both are 0 at level 0. The constructor and Tick change the balance through
 * SetCurrentCoins, which does the clamping, and GetData puts it back into a copy of the stored
 * progress.
 */
#include "progression/city/Bank.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Saturate.h"
#include "progression/market/GameMarket.h"
#include "services/analytics/ProductStatistics.h"

float BankCap::GetValue(uint32_t level) {
    // Level 0 gives 0; level 10 gives 1.02^10 * 10, about 12.2.
    const auto n = static_cast<float>(level);
    return powf(1.02f, n) * n;
}

float BankCap::GetCost(uint32_t level) {
    const auto n = static_cast<float>(level);
    return powf(1.02f, n) * sqrtf(n + 1);
}

std::string BankCap::GetInfo(uint32_t level) {
    return GameMarket::GetInfoPattern("", level, GetValue, GameMarketInfoNumberFormat::BIG_NUMBER);
}

float BankInc::GetValue(uint32_t level) {
    const auto n = static_cast<float>(level);
    return powf(1.01f, n) * n;
}

float BankInc::GetCost(uint32_t level) {
    const auto n = static_cast<float>(level);
    return powf(1.017f, n) * (10 * n + 10);
}

std::string BankInc::GetInfo(uint32_t level) {
    return GameMarket::GetInfoPattern("", level, GetValue, GameMarketInfoNumberFormat::BIG_NUMBER);
}

Bank::Bank(const DataBank& progress) : _progress(progress) {
    // The clamp reads the capacity from _progress, which must therefore be set first. Saved coins
    // above the capacity are cut to it.
    SetCurrentCoins(static_cast<float>(progress.coinsAmount));
}

std::unique_ptr<Bank> Bank::Create(const DataBank& progress) {
    auto bank = std::make_unique<Bank>(progress);
    bank->OnCreated();
    return bank;
}

DataBank Bank::GetData() const {
    DataBank data = _progress;
    data.coinsAmount = Saturate<uint32_t>(_currentCoins);
    return data;
}

float Bank::TakeMoney() {
    return std::exchange(_currentCoins, 0.0f);
}

void Bank::SetCurrentCoins(float coins) {
    _currentCoins = std::clamp(coins, 0.0f, MaxCap());
}

float Bank::NormalizedProgress() const {
    return CapLevel() == 0 ? 0 : _currentCoins / MaxCap();
}

float Bank::TimeToFull() const {
    // At level 0 the speed is 0, and the division would have no finite result.
    return GainLevel() == 0 ? 0 : (MaxCap() - _currentCoins) / IncSpeed();
}

void Bank::IncCapLevel() {
    // The level is raised before it is formatted, so the event carries the new one.
    ProductStatistics::DesignEvent(fmt::format("bank_cap_upgrade_{0}", ++_progress.upgrades.capLevel));
}

void Bank::IncSpeedLevel() {
    ProductStatistics::DesignEvent(fmt::format("bank_gain_upgrade_{0}", ++_progress.upgrades.gainLevel));
}

void Bank::SetIsFirstBankEnter(bool isFirst) {
    if (std::exchange(_progress.isFirstBankEnter, isFirst) != isFirst)
        ProductStatistics::DesignEvent("bank_first_enter");
}
