/*
 * Converts between clock moments and Unix seconds held in a double, and compares calendar days in
 * the local time zone.
 */
#include "foundation/extensions/TimeExtensions.h"

#include <ctime>

#include "engine/math/Saturate.h"

namespace {

using Ticks = WallClock::TimePoint::duration;

// The day of the year starts again at 0 each January, so the year has to be part of the pair: 1
// March 2023 and 1 March 2022 differ only there.
std::pair<int, int> LocalDay(WallClock::TimePoint date) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(date);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_year, local.tm_yday};
}

}  // namespace

double Extensions::ToStamp(WallClock::TimePoint date) {
    return std::chrono::duration<double>(date - UnixEpoch).count();
}

WallClock::TimePoint Extensions::ToDateTime(double unixStamp) {
    // Ticks since 1970 have more digits than a double holds.
    return UnixEpoch + Ticks(Saturate<Ticks::rep>(static_cast<long double>(unixStamp) * Ticks::period::den));
}

bool Extensions::IsSameDay(WallClock::TimePoint date, WallClock::TimePoint other) {
    return LocalDay(date) == LocalDay(other);
}
