/*
 * Runs a wheel whose prize pack, spin counts and next refresh date live in the save, while the
 * prizes and the price on offer are worked out from them. The constructor restores that state or
 * starts it afresh, and Tick calls Refresh once the timer has passed. Whatever changes the counts
 * must call ChangeOffer afterwards, and whatever changes the pack must call ReFilterItems, since
 * both results are stored. A spin goes through Roll, which counts it before drawing.
 */
#include "progression/wheel/WheelOfFortune.h"

#include "core/G.h"
#include "core/Session.h"
#include "core/save/Save.h"
#include "core/state/DailyData.h"
#include "core/time/NetTime.h"
#include "foundation/config/Configs.h"
#include "foundation/config/EnumHelper.h"
#include "foundation/records/conf/ConfCity.h"
#include "progression/offers/CoinGifts.h"
#include "services/analytics/ProductStatistics.h"

namespace {

WheelOfFortuneData& Saved() {
    return Save::WheelOfFortuneData();
}

WeightedItem PrizeOf(const ConfWheelOfFortuneItem& sector) {
    // A locked main item gives way to the sector's replacement, so the number of sectors and their
    // order stay the same.
    const ConfWeightedItem& conf =
        Session::IsUnlockedItem(sector.mainItem.item.protoId) ? sector.mainItem : sector.replacingItem;
    const WeightedItem prize(conf);
    // For coins the configured amount is a number of minutes, which CoinGifts turns into an actual
    // sum.
    return prize.IsCoins() ? WeightedItem(conf, CoinGifts::ForMinutes(conf.item.amount)) : prize;
}

}  // namespace

WeightedItem::WeightedItem(const ConfWeightedItem& conf) : WeightedItem(conf, conf.item.amount) {}

uint32_t WeightedItem::ProtoID() const {
    return _conf->item.protoId;
}

float WeightedItem::Weight() const {
    return _conf->weight;
}

const std::string& WeightedItem::IconPath() const {
    return _conf->iconPath;
}

bool WeightedItem::IsCoins() const {
    return ProtoID() == EnumHelper::IdFromConsumableType(EnumConsumable::COIN);
}

WheelOfFortune::WheelOfFortune(std::string_view alias)
    : _conf(G::GetConfigs().Get<ConfWheelOfFortune>(alias)), _refreshTimer(NetTime::Time()) {
    _refreshTimer.SetRefreshTime(DEFAULT_REFRESH_TIME);
    // Stays true until SetIsFirstEnter(false) is called, so a wheel built again before that draws
    // a new pack.
    if (IsFirstEnter()) {
        SetCurrentPackIndex(GetRandomPackIndex());
        UpdateNextRefreshDate();
    } else {
        const size_t pack = Saved().LastPackIndex();
        // The config may now have fewer packs than when the index was saved: index 3 of 3 packs is
        // drawn anew.
        SetCurrentPackIndex(pack < _conf.itemPacks.size() ? pack : GetRandomPackIndex());
        _refreshTimer.SetNextRefreshDate(Saved().TargetRefreshDate().value_or(DateTime()), DEFAULT_REFRESH_TIME);
        // Catches up with a refresh that fell due while no wheel existed.
        Tick();
    }
    ChangeOffer();
    ReFilterItems();
}

void WheelOfFortune::Tick() {
    if (_refreshTimer.TimeWasPassed()) Refresh();
}

void WheelOfFortune::Refresh() {
    SetCurrentPackIndex(GetRandomPackIndex());
    // Moves the timer on; without it the next Tick would refresh again.
    UpdateNextRefreshDate();
    Saved().SetUsedInThisDay(false);
    Saved().SetNumberOfUsesPerDay(0);
    // After the two resets, because the offer is chosen from those values.
    ChangeOffer();
    ReFilterItems();
    OnRefreshed();
}

void WheelOfFortune::ReFilterItems() {
    std::vector<WeightedItem> prizes;
    for (const ConfWheelOfFortuneItem& sector : _currentPack->items) prizes.push_back(PrizeOf(sector));
    _itemRandomizer.ChangeItems(std::move(prizes));
    OnRefilteredItems();
}

WeightedItem WheelOfFortune::Roll() {
    // The offer still describes the spin being made, so it is read before ChangeOffer replaces it.
    // A free spin uses up the day's gift, a paid one adds to the count.
    if (_priceOffer.GetPriceType() == EnumOfferPrice::FREE) {
        Saved().SetUsedInThisDay(true);
    } else {
        Saved().SetNumberOfUsesPerDay(SaturatingAdd(UsesPerDay(), 1));
    }
    Saved().SetTotalUses(SaturatingAdd(Saved().TotalUses(), 1));
    ChangeOffer();
    return _itemRandomizer.Roll();
}

int WheelOfFortune::MaxUsesPerDay() const {
    return _conf.maxDefaultUsedPerDay;
}

uint32_t WheelOfFortune::UsesPerDay() const {
    return Saved().NumberOfUsesPerDay();
}

bool WheelOfFortune::IsFirstEnter() const {
    return Saved().IsFirstEntry();
}

void WheelOfFortune::SetIsFirstEnter(bool value) {
    // Setting the same value again sends no second event.
    if (value == IsFirstEnter()) return;
    Saved().SetIsFirstEntry(value);
    ProductStatistics::DesignEvent("wheel_of_fortune_first_enter");
}

size_t WheelOfFortune::GetRandomPackIndex() const {
    // The upper bound is left out: 3 packs give 0 to 2.
    return Random::Range(0, static_cast<int>(_conf.itemPacks.size()));
}

void WheelOfFortune::SetCurrentPackIndex(size_t index) {
    _currentPack = &_conf.itemPacks.at(index);
    Saved().SetCurrentPackIndex(static_cast<uint32_t>(index));
    Saved().SetLastRefreshData(NetTime::Time());
    OnChangeActivePack();
}

void WheelOfFortune::UpdateNextRefreshDate() {
    _refreshTimer.TryChangeNextRefreshDate();
    Saved().SetNextRefreshData(_refreshTimer.NextRefreshData());
}

const ConfPrice* WheelOfFortune::GetActiveOfferConf() const {
    if (_conf.hasOnceDayPrice && !Saved().UsedInThisDay()) return &_conf.onceDayPrice;
    // UNLIMITED is -1, which no count is below, so it needs its own test. With a maximum of 3, a
    // count of 2 still gets a price and a count of 3 gets null.
    const bool hasUsesLeft = MaxUsesPerDay() == UNLIMITED || std::cmp_less(UsesPerDay(), MaxUsesPerDay());
    return _conf.hasDefaultPrice && hasUsesLeft ? &_conf.defaultPrice : nullptr;
}

void WheelOfFortune::ChangeOffer() {
    const ConfPrice* price = GetActiveOfferConf();
    _priceOffer.SetLimits(UsesPerDay(), MaxUsesPerDay());
    // A null price means that no spin is on offer. The limit applies to paid spins with a finite
    // maximum.
    _priceOffer.SetOffer(price, price && price->priceType != EnumOfferPrice::FREE && MaxUsesPerDay() != UNLIMITED);
}
