/*
 * Draws one gift for each section, keeps the draw in the save, and replaces it when the stored
 * refresh date has passed. The constructor either makes the first draw or rebuilds the saved one,
 * and Tick then follows the state of the videos and the date. Every draw ends in FinishDraw, which
 * saves before it tells the listeners. ApplyOffer leads to Apply, directly or through a video, and
 * the refresh time itself can be changed by a remote value.
 */
#include "progression/offers/DailyOffer.h"

#include "battle/loot/LootConsumable.h"
#include "core/G.h"
#include "core/Session.h"
#include "core/save/Save.h"
#include "core/state/DailyData.h"
#include "core/state/Inventory.h"
#include "core/time/NetTime.h"
#include "engine/math/Random.h"
#include "foundation/config/Configs.h"
#include "foundation/log/Log.h"
#include "foundation/records/conf/ConfTimeRewards.h"
#include "progression/offers/CoinGifts.h"
#include "services/ads/Ads.h"

DailyOffer::DailyOffer() : _conf(G::GetConfigs().Get<ConfDailyOffer>(CONF_PATH)) {
    if (Save::DailyOfferData().IsFirstEntry()) {
        Refresh();
    } else {
        RestoreItems();
        // Must come before UpdateNextRefreshDate, which overwrites the stored date that this call
        // compares with the clock. The other way round, a refresh that fell due while the game was
        // closed would be lost.
        TryRefreshItems();
        UpdateNextRefreshDate();
    }
    ListenRemoteData();
}

void DailyOffer::RestoreItems() {
    const std::vector<DataOfferItem>& saved = Save::DailyOfferData().Items();
    for (size_t i = 0; i < std::min(saved.size(), _conf.sections.size()); ++i) {
        const auto& possible = _conf.sections[i].possibleItems;
        // The saved item is matched by its contents, so reordering a section in the config does no
        // harm. If the entry was changed or removed, the section gets a new draw.
        const auto similar = std::ranges::find_if(possible, [&was = saved[i]](const ConfDailyOfferItem& conf) {
            return conf.offerType == was.offerType && conf.offerItem.item == was.item &&
                   conf.offerItem.amount == was.amount;
        });
        const auto state = saved[i].wasReceived ? EnumOfferState::RECEIVED : EnumOfferState::LOADING;
        // The amount comes from the save, so a gift of coins keeps the size it had when it was
        // drawn.
        _items.push_back(similar == possible.end()
                             ? RandomizeItem(i, {})
                             : std::make_shared<OfferItem>(OfferItem{*similar, saved[i].actualAmount, state}));
    }
    SaveItems();
}

TimeSpan DailyOffer::TimeToRefresh() {
    return Save::DailyOfferData().TargetRefreshDate().value_or(DateTime()) - NetTime::Time();
}

void DailyOffer::Tick() {
    // A received item keeps its state, while the others follow whether a video is ready.
    for (const Item& item : _items)
        if (!item->WasReceived())
            item->State = Ads::HasRewardVideo() ? EnumOfferState::CAN_RECEIVE : EnumOfferState::LOADING;
    TryRefreshItems();
}

bool DailyOffer::TryRefreshItems() {
    const bool isDue = TimeToRefresh() < TimeSpan();
    if (isDue) Refresh();
    return isDue;
}

void DailyOffer::Refresh() {
    // Empties the list but keeps the old items at hand, so that the new draw can avoid them.
    const std::vector<Item> previous = std::exchange(_items, {});
    for (size_t i = 0; i < _conf.sections.size(); ++i) _items.push_back(RandomizeItem(i, previous));
    FinishDraw();
}

void DailyOffer::RegenerateSections(const std::vector<size_t>& sections) {
    // A copy, because the loop below overwrites entries of _items.
    const std::vector<Item> previous = _items;
    for (size_t i : sections)
        if (i < _items.size()) _items[i] = RandomizeItem(i, previous);
    FinishDraw();
}

DailyOffer::Item DailyOffer::RandomizeItem(size_t section, const std::vector<Item>& previous) const {
    std::vector<const ConfDailyOfferItem*> candidates;
    for (const ConfDailyOfferItem& conf : _conf.sections[section].possibleItems)
        if (Session::IsExploredItem(conf.offerItem.item)) candidates.push_back(&conf);
    for (const Item& item : previous)
        if (candidates.size() > 1) std::erase(candidates, &item->Conf);

    // If nothing in the section has been explored, the list is empty and at() throws.
    const ConfDailyOfferItem& conf = *candidates.at(Random::Range(0, static_cast<int>(candidates.size())));
    const ConfOfferItem& gift = conf.offerItem;
    // For coins the configured amount is a number of minutes, converted once at the draw. With 90
    // damage a minute, an amount of 10 becomes 900 coins.
    return std::make_shared<OfferItem>(
        OfferItem{conf, gift.item == EnumConsumable::COIN ? CoinGifts::ForMinutes(gift.amount) : gift.amount});
}

void DailyOffer::FinishDraw() {
    Save::DailyOfferData().SetLastRefreshData(NetTime::Time());
    SaveItems();
    UpdateNextRefreshDate();
    // Last, so that listeners see the new items already saved and the next date set.
    OnRefreshed();
}

void DailyOffer::ApplyOffer(const Item& item, std::function<void()> callback) {
    if (item->WasReceived()) return;
    // The offer may be gone by the time a video ends, so it is held through a Ref that is tested.
    // The callback runs either way.
    const auto grant = [self = Ref<DailyOffer>(this), item, callback] {
        if (self) self->Apply(*item);
        callback();
    };
    if (item->Conf.offerType == EnumOfferType::FREE) grant();
    if (item->Conf.offerType == EnumOfferType::ADS)
        Ads::ShowReward(
            "daily_offer", grant, [callback](const AdsFailEventArgs&) { callback(); }, callback);
}

void DailyOffer::Apply(OfferItem& item) {
    Save::Inventory().AddConsumableItem(item.Conf.offerItem.item, item.ActualAmount);
    LootConsumable::SyncTargetCounter(item.Conf.offerItem.item);
    item.State = EnumOfferState::RECEIVED;
    // Writes the items of the current draw. One that was replaced while its video played is still
    // granted, but its mark does not reach the save.
    SaveItems();
}

void DailyOffer::SaveItems() const {
    std::vector<DataOfferItem> saved;
    for (const Item& item : _items) {
        DataOfferItem& data = saved.emplace_back();
        data.item = item->Conf.offerItem.item;
        // Serves to find the config entry again in RestoreItems, while actualAmount is what the
        // player gets.
        data.amount = item->Conf.offerItem.amount;
        data.actualAmount = item->ActualAmount;
        data.offerType = item->Conf.offerType;
        data.wasReceived = item->WasReceived();
    }
    Save::DailyOfferData().SetItemsData(std::move(saved));
}

void DailyOffer::UpdateNextRefreshDate() const {
    Save::DailyOfferData().SetNextRefreshData(_refreshTime.NextOccurrence());
}

void DailyOffer::ApplyRequestResult(const RemoteDataValue& dataValue) {
    try {
        const RefreshTime time = RefreshTime::ParseTime(dataValue.Results.at("DailyOfferTime").StringValue());
        // Checked before _refreshTime is assigned, so a bad value leaves the old time in force. A
        // missing key also ends in the catch, as std::out_of_range is a logic_error.
        time.ToDateTime();  // throws for a time that no day has
        _refreshTime = time;
    } catch (const std::logic_error& error) {
        return Log::Error(fmt::format("DailyOfferTime is ignored: {}", error.what()));
    }
    // Judges the date stored under the old time first, before the next line replaces it.
    TryRefreshItems();
    UpdateNextRefreshDate();
}
