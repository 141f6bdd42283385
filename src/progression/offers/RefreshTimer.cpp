/*
 * Turns a text such as "20.00" into an hour and a minute, and keeps a timer whose next moment is
 * moved to that time of day. The present comes from NetTime throughout.
 */
#include "progression/offers/RefreshTimer.h"

#include <fmt/core.h>

#include <charconv>

#include "core/time/NetTime.h"

// "20.00" splits at the point into 20 and 0. "20" alone throws, since an empty piece holds no
// number; "20.00.30" passes and its tail is ignored.
RefreshTime RefreshTime::ParseTime(std::string_view text) {
    const auto read = [](std::string_view piece, int& number) {
        const auto [end, error] = std::from_chars(piece.begin(), piece.end(), number);
        return error == std::errc() && end == piece.end();
    };
    const size_t point = text.find('.');
    const std::string_view rest = point == text.npos ? "" : text.substr(point + 1);
    RefreshTime time;
    if (!read(text.substr(0, point), time.Hour) || !read(rest.substr(0, rest.find('.')), time.Min))
        throw std::invalid_argument(fmt::format("\"{}\" is not a time of day", text));
    return time;
}

DateTime RefreshTime::ToDateTime() const {
    return NetTime::Time().AtTimeOfDay(Hour, Min);
}

DateTime RefreshTime::NextOccurrence() const {
    const DateTime today = ToDateTime();
    // At 21:00 a time of 20.00 gives tomorrow; at 20:00 sharp it still gives today.
    return RefreshTimer::TimeHasPassed(NetTime::Time(), today) ? today.AddDays(1) : today;
}

RefreshTimer::RefreshTimer(DateTime refreshData)
    : _nextRefreshData(refreshData), _refreshTime{refreshData.Local().Hour, refreshData.Local().Minute} {}

void RefreshTimer::SetRefreshTime(std::string_view time) {
    _refreshTime = RefreshTime::ParseTime(time);
    _nextRefreshData = _nextRefreshData.AtTimeOfDay(_refreshTime.Hour, _refreshTime.Min);
}

void RefreshTimer::SetNextRefreshDate(DateTime targetData, std::string_view refreshTime) {
    _nextRefreshData = targetData;
    // Must follow the assignment, because SetRefreshTime keeps the day it finds there.
    if (!refreshTime.empty()) SetRefreshTime(refreshTime);
}

TimeSpan RefreshTimer::TimeToRefresh() const {
    return _nextRefreshData - NetTime::Time();
}
