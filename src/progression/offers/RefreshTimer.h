// The next moment of a daily refresh, pinned to a local time of day on the trusted clock.
#pragma once

#include "core/time/DateTime.h"

struct RefreshTime {
    int Hour = 0;
    int Min = 0;

    // "20.00". Throws std::invalid_argument unless the text starts with two such numbers; their range is not checked.
    static RefreshTime ParseTime(std::string_view text);
    // Today at this time.
    DateTime ToDateTime() const;
    // Today's, or tomorrow's once that has passed.
    DateTime NextOccurrence() const;
};

class RefreshTimer {
public:
    explicit RefreshTimer(DateTime refreshData);

    DateTime NextRefreshData() const { return _nextRefreshData; }
    // The next refresh keeps its day, so it may come to lie in the past.
    void SetRefreshTime(std::string_view time);
    // An empty `refreshTime` leaves the moment as it is given.
    void SetNextRefreshDate(DateTime targetData, std::string_view refreshTime);
    void TryChangeNextRefreshDate() { _nextRefreshData = _refreshTime.NextOccurrence(); }

    // Negative once it has passed.
    TimeSpan TimeToRefresh() const;
    bool TimeWasPassed() const { return TimeToRefresh() < TimeSpan(); }
    static bool TimeHasPassed(DateTime current, DateTime target) { return target < current; }

private:
    DateTime _nextRefreshData;
    RefreshTime _refreshTime;
};
