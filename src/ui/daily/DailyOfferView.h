// The daily offer as a panel for some window to hold: its cells, and the countdown to the next one.
#pragma once

#include "ui/daily/DailyItemUI.h"

class TimerView;

class DailyOfferView : public Component {
public:
    // Follows the offer until OnClose.
    void Init(DailyOffer& offer);
    void OnClose();

private:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;
    void ShowItems();
    void OnItemClick(size_t section);
    void OnOfferAnswered(size_t section, const DailyOffer::Item& item);

    Ref<TimerView> _timer;
    std::vector<Ref<DailyItemUI>> _cells;
    Ref<DailyOffer> _dailyOffer;
    // One click can be answered twice: when its video pays, and when that closes.
    bool _grantWasShown = false;
};
