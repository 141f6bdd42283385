/*
 * Loads and saves the two daily features, whose refresh dates live in a shared base class as
 * optional times and in the save as text.
 */
#include "core/state/DailyData.h"

#include "core/save/SavedValue.h"
#include "foundation/records/data/DataGame.h"

// A damaged text ends up as an unset date, just like an empty one.
void RefreshDates::ReadDates(std::string_view last, std::string_view next) {
    _lastRefreshDate = SavedValue::ReadTime(last);
    _targetRefreshDate = SavedValue::ReadTime(next);
}

void RefreshDates::WriteDates(std::string& last, std::string& next) const {
    last = SavedValue::WriteTime(_lastRefreshDate);
    next = SavedValue::WriteTime(_targetRefreshDate);
}

void DailyOfferData::Load(const DataGame& data) {
    _items = data.dailyOffer.offerItems;
    // Despite its name, lastUpdateType holds the time of the last refresh.
    ReadDates(data.dailyOffer.lastUpdateType, data.dailyOffer.nextUpdateTime);
}

void DailyOfferData::Save(DataGame& data) const {
    data.dailyOffer.offerItems = _items;
    WriteDates(data.dailyOffer.lastUpdateType, data.dailyOffer.nextUpdateTime);
}

void WheelOfFortuneData::Load(const DataGame& data) {
    _data = data.wheelOfFortune;
    // Before the first entry the saved texts are not parsed, so a fresh record's dates stay unset.
    if (!IsFirstEntry()) ReadDates(_data.lastUpdateTime, _data.nextUpdateTime);
}

void WheelOfFortuneData::Save(DataGame& data) const {
    data.wheelOfFortune = _data;
    // Must follow the copy above: _data still holds the texts as loaded, and this overwrites them
    // with the current dates.
    WriteDates(data.wheelOfFortune.lastUpdateTime, data.wheelOfFortune.nextUpdateTime);
}
