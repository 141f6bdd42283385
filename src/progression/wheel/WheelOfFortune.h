// The casino's wheel: a pack of weighted prizes that is drawn anew each evening, and what the next spin costs.
#pragma once

#include "progression/offers/PriceOffer.h"
#include "progression/offers/RefreshTimer.h"
#include "progression/wheel/ItemRandomizer.h"

struct ConfWeightedItem;
struct ConfWheelOfFortune;
struct ConfWheelOfFortuneItems;

// One prize as the wheel offers it now. Two are equal only when they come from the same sector.
class WeightedItem {
public:
    explicit WeightedItem(const ConfWeightedItem& conf);
    WeightedItem(const ConfWeightedItem& conf, uint32_t actualAmount) : _conf(&conf), _actualAmount(actualAmount) {}

    uint32_t ProtoID() const;
    float Weight() const;
    const std::string& IconPath() const;
    uint32_t ActualAmount() const { return _actualAmount; }
    bool IsCoins() const;
    bool operator==(const WeightedItem&) const = default;

private:
    const ConfWeightedItem* _conf;
    uint32_t _actualAmount;
};

class WheelOfFortune : public Tracked {
public:
    static constexpr std::string_view DEFAULT_REFRESH_TIME = "20.00";
    static constexpr int UNLIMITED = -1;

    Event<> OnRefreshed;
    Event<> OnChangeActivePack;
    Event<> OnRefilteredItems;

    explicit WheelOfFortune(std::string_view alias);

    void Tick();
    void Refresh();
    // Takes account of what the player has unlocked, and of the army's damage.
    void ReFilterItems();
    // Counts a spin that has been paid for, and draws its prize.
    WeightedItem Roll();

    // In the order of the sectors.
    const std::vector<WeightedItem>& GetActiveItems() const { return _itemRandomizer.Items(); }
    PriceOffer& GetPriceOffer() { return _priceOffer; }
    const RefreshTimer& GetRefreshTimer() const { return _refreshTimer; }
    // The free spin is not one of these.
    int MaxUsesPerDay() const;
    uint32_t UsesPerDay() const;
    bool IsFirstEnter() const;
    void SetIsFirstEnter(bool value);

private:
    size_t GetRandomPackIndex() const;
    void SetCurrentPackIndex(size_t index);
    void UpdateNextRefreshDate();
    const ConfPrice* GetActiveOfferConf() const;
    void ChangeOffer();

    const ConfWheelOfFortune& _conf;
    const ConfWheelOfFortuneItems* _currentPack = nullptr;
    ItemRandomizer<WeightedItem> _itemRandomizer;
    RefreshTimer _refreshTimer;
    PriceOffer _priceOffer;
};
