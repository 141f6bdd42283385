// The saved state of the two features that are drawn anew every day.
#pragma once

#include "core/save/IPersistent.h"
#include "core/time/DateTime.h"
#include "foundation/records/data/DataFeatures.h"

// When a daily feature was last refreshed and when it will be next. A next refresh that is unset is overdue.
class RefreshDates {
public:
    std::optional<DateTime> TargetRefreshDate() const { return _targetRefreshDate; }
    std::optional<DateTime> LastRefreshDate() const { return _lastRefreshDate; }
    void SetNextRefreshData(DateTime date) { _targetRefreshDate = date; }
    void SetLastRefreshData(DateTime date) { _lastRefreshDate = date; }

protected:
    void ReadDates(std::string_view last, std::string_view next);
    void WriteDates(std::string& last, std::string& next) const;

private:
    std::optional<DateTime> _targetRefreshDate;
    std::optional<DateTime> _lastRefreshDate;
};

class DailyOfferData : public IPersistent, public RefreshDates {
public:
    // True until the first draw.
    bool IsFirstEntry() const { return !LastRefreshDate(); }
    const std::vector<DataOfferItem>& Items() const { return _items; }
    void SetItemsData(std::vector<DataOfferItem> items) { _items = std::move(items); }

    void Load(const DataGame& data) override;
    void Save(DataGame& data) const override;

private:
    std::vector<DataOfferItem> _items;
};

class WheelOfFortuneData : public IPersistent, public RefreshDates {
public:
    // True until the casino is first opened.
    bool IsFirstEntry() const { return _data.isFirstEntry; }
    void SetIsFirstEntry(bool value) { _data.isFirstEntry = value; }
    // Whether today's free spin is gone.
    bool UsedInThisDay() const { return !_data.hasFreeUse; }
    void SetUsedInThisDay(bool value) { _data.hasFreeUse = !value; }
    uint32_t NumberOfUsesPerDay() const { return _data.numberOfUsesPerDay; }
    void SetNumberOfUsesPerDay(uint32_t value) { _data.numberOfUsesPerDay = value; }
    uint32_t TotalUses() const { return _data.totalUses; }
    void SetTotalUses(uint32_t value) { _data.totalUses = value; }
    uint32_t LastPackIndex() const { return _data.lastPackIndex; }
    void SetCurrentPackIndex(uint32_t index) { _data.lastPackIndex = index; }

    void Load(const DataGame& data) override;
    void Save(DataGame& data) const override;

private:
    DataWheelOfFortune _data;
};
