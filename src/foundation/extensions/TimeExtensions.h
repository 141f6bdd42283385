// Unix time, and comparing moments. A moment has no time zone; only its calendar day is the local one.
#pragma once

#include <algorithm>

#include "engine/platform/Time.h"

namespace Extensions {

inline constexpr WallClock::TimePoint UnixEpoch{};

double ToStamp(WallClock::TimePoint date);
// A stamp beyond the clock's range gives the nearest moment that it has.
WallClock::TimePoint ToDateTime(double unixStamp);
inline WallClock::TimePoint ToDateTimeUTC(double unixStamp) {
    return ToDateTime(unixStamp);
}
inline bool IsValid(WallClock::TimePoint date) {
    return date > UnixEpoch;
}
bool IsSameDay(WallClock::TimePoint date, WallClock::TimePoint other);

// The later moment, or the longer span.
template <class T>
T Max(const T& lhs, const T& rhs) {
    return std::max(rhs, lhs);
}

}  // namespace Extensions
