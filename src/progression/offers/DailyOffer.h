// A few gifts, one from each section of the config, that are drawn anew once a day and can each be taken once.
#pragma once

#include "engine/scene/Event.h"
#include "progression/offers/RefreshTimer.h"
#include "services/remote/IRemoteListener.h"

struct ConfDailyOffer;
struct ConfDailyOfferItem;

enum class EnumOfferState { CAN_RECEIVE, LOADING, RECEIVED, IN_PROCESS };

class DailyOffer : public Tracked, public IRemoteListener {
public:
    static constexpr std::string_view DEFAULT_REFRESH_TIME = "20.00";
    static constexpr std::string_view CONF_PATH = "@time_rewards/daily_offer";

    struct OfferItem {
        const ConfDailyOfferItem& Conf;
        uint32_t ActualAmount;
        EnumOfferState State = EnumOfferState::LOADING;

        bool WasReceived() const { return State == EnumOfferState::RECEIVED; }
    };
    // Shared, since a video that pays for an item can outlast that item's day.
    using Item = std::shared_ptr<OfferItem>;

    // After some or all of the items were drawn anew.
    Event<> OnRefreshed;

    DailyOffer();

    // In the order of the sections.
    const std::vector<Item>& Items() const { return _items; }
    static TimeSpan TimeToRefresh();

    void Tick();
    bool TryRefreshItems();
    void Refresh();
    // The other sections keep their items, taken or not.
    void RegenerateSections(const std::vector<size_t>& sections);
    // Grants the item, after a video if that is its price. The callback also runs when the video fails or closes.
    void ApplyOffer(const Item& item, std::function<void()> callback);

    std::vector<std::string> RemoteKeys() const override { return {"DailyOfferTime"}; }
    void ApplyRequestResult(const RemoteDataValue& dataValue) override;

private:
    void RestoreItems();
    // Avoids the items of `previous` as long as there is another choice.
    Item RandomizeItem(size_t section, const std::vector<Item>& previous) const;
    void FinishDraw();
    void Apply(OfferItem& item);
    void SaveItems() const;
    void UpdateNextRefreshDate() const;

    const ConfDailyOffer& _conf;
    RefreshTime _refreshTime = RefreshTime::ParseTime(DEFAULT_REFRESH_TIME);
    std::vector<Item> _items;
};
