/*
 * Connects each cell's click to the offer and shows what comes back. Init subscribes to refreshes,
 * so a new set of items redraws the cells until OnClose ends it. A click passes a callback to the
 * offer, and the answer is drawn only once the item counts as received.
 */
#include "ui/daily/DailyOfferView.h"

#include <fmt/core.h>

#include "foundation/records/conf/ConfTimeRewards.h"
#include "services/analytics/ProductStatistics.h"
#include "ui/widgets/TimerView.h"

void DailyOfferView::Describe(Fields& fields) {
    fields("timer", _timer)("cells", _cells);
}

void DailyOfferView::Awake() {
    for (size_t i = 0; i < _cells.size(); ++i) _cells[i]->OnClick.Connect(this, [this, i] { OnItemClick(i); });
}

void DailyOfferView::Init(DailyOffer& offer) {
    _dailyOffer = &offer;
    offer.OnRefreshed.Connect(this, &DailyOfferView::ShowItems);
    ShowItems();
}

void DailyOfferView::OnClose() {
    if (_dailyOffer) _dailyOffer->OnRefreshed.Disconnect(this);
}

void DailyOfferView::Update() {
    _timer->SetRemainingTime(DailyOffer::TimeToRefresh());
}

void DailyOfferView::ShowItems() {
    const std::vector<DailyOffer::Item>& items = _dailyOffer->Items();
    for (size_t i = 0; i < std::min(items.size(), _cells.size()); ++i) _cells[i]->Init(items[i]);
}

void DailyOfferView::OnItemClick(size_t section) {
    const DailyOffer::Item item = _cells[section]->Data();
    if (!item || item->WasReceived()) return;
    _grantWasShown = false;
    // The callback may outlive the panel, so it holds a Ref and checks it, and it keeps its own
    // copy of the item.
    _dailyOffer->ApplyOffer(item, [self = Ref<DailyOfferView>(this), section, item] {
        if (self) self->OnOfferAnswered(section, item);
    });
}

void DailyOfferView::OnOfferAnswered(size_t section, const DailyOffer::Item& item) {
    // The flag is set only after receipt is confirmed, so an early answer without a grant does not
    // use it up.
    if (!item->WasReceived() || std::exchange(_grantWasShown, true)) return;
    if (item->Conf.offerType == EnumOfferType::ADS)
        ProductStatistics::RewardedVideoShown(fmt::format("reward_daily_section_{0}", section + 1));
    _cells[section]->PlayCollectVFX();
    _cells[section]->FillView();
}
