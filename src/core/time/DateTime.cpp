/*
 * Converts between microseconds since the Unix epoch, local calendar fields and text. Local fields
 * go through Exists, which rejects impossible ones, and then LocalStamp, which leaves the time
 * zone to mktime. HTTP dates are in GMT and are counted from the day number instead. Computed
 * moments pass through the private constructor, whose clamp makes the arithmetic saturate.
 */
#include "core/time/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "engine/platform/Time.h"

namespace {

constexpr int64_t SECOND = 1'000'000;
// Two days inside the years 1 to 9999, so that the year has four digits in every time zone.
constexpr int64_t EARLIEST = -62'135'424'000 * SECOND;
constexpr int64_t LATEST = 253'402'128'000 * SECOND;

std::chrono::year_month_day DayOf(const DateTime::Calendar& time) {
    return std::chrono::year(time.Year) / time.Month / time.Day;
}

bool Exists(const DateTime::Calendar& time) {
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    // The ranges are tested before DayOf, since chrono's month and day hold only small numbers and
    // a large one could come out as a valid date. What is left for ok() is a day such as 30
    // February.
    return within(time.Year, 1, 9999) && within(time.Month, 1, 12) && within(time.Day, 1, 31) && DayOf(time).ok() &&
           within(time.Hour, 0, 23) && within(time.Minute, 0, 59) && within(time.Second, 0, 59);
}

// A day past the month's end rolls over.
int64_t LocalStamp(const DateTime::Calendar& time) {
    std::tm local{};
    local.tm_year = time.Year - 1900;
    local.tm_mon = time.Month - 1;
    local.tm_mday = time.Day;
    local.tm_hour = time.Hour;
    local.tm_min = time.Minute;
    local.tm_sec = time.Second;
    // A negative value lets mktime work out whether daylight saving applies on that date. A fixed
    // 0 would put summer times an hour off.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

int64_t Fraction(int64_t microseconds) {
    // The remainder of a negative number is negative, so a second one is added: -250000 gives
    // 750000, the distance from the whole second below.
    return (microseconds % SECOND + SECOND) % SECOND;
}

// In a shape, '9' stands for a digit and '?' for any character.
bool HasShape(std::string_view text, std::string_view shape) {
    // Given both ends of both ranges, std::equal also fails when the lengths differ, so a match
    // proves that the fixed offsets used later exist.
    return std::equal(text.begin(), text.end(), shape.begin(), shape.end(), [](char c, char wanted) {
        return wanted == '9' ? c >= '0' && c <= '9' : wanted == '?' || c == wanted;
    });
}

int NumberAt(std::string_view text, size_t start, size_t digits = 2) {
    int number = 0;
    // Nothing is checked here: the caller must have matched the text against a shape with digits
    // in these places.
    for (const char digit : text.substr(start, digits)) number = number * 10 + (digit - '0');
    return number;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr double LONGEST = double(LATEST - EARLIEST);
    // NaN must be sorted out first, as clamp would let it through to llround. The limit of about
    // 3.2e17 microseconds leaves room in 64 bits to add a span to any date before the constructor
    // clamps the sum.
    return TimeSpan(std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * SECOND, -LONGEST, LONGEST)));
}

DateTime::DateTime(int64_t microseconds) : _microseconds(std::clamp(microseconds, EARLIEST, LATEST)) {}

DateTime DateTime::Now() {
    return DateTime(std::chrono::floor<std::chrono::microseconds>(WallClock::Now().time_since_epoch()).count());
}

DateTime DateTime::FromLocal(int year, int month, int day, int hour, int minute, int second) {
    const Calendar time{year, month, day, hour, minute, second};
    if (!Exists(time)) {
        throw std::out_of_range(fmt::format("No such time: {}/{}/{} {}:{}:{}", month, day, year, hour, minute, second));
    }
    return DateTime(LocalStamp(time) * SECOND);
}

DateTime DateTime::AtTimeOfDay(int hour, int minute) const {
    const Calendar today = Local();
    return FromLocal(today.Year, today.Month, today.Day, hour, minute);
}

DateTime DateTime::FromStamp(double seconds) {
    return DateTime().AddSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (!HasShape(text, "99/99/9999 99:99:99")) return std::nullopt;
    // The month comes first in the text, so "03/07/2024" is 7 March.
    const Calendar time{NumberAt(text, 6, 4), NumberAt(text, 0),  NumberAt(text, 3),
                        NumberAt(text, 11),   NumberAt(text, 14), NumberAt(text, 17)};
    if (!Exists(time)) return std::nullopt;
    return DateTime(LocalStamp(time) * SECOND);
}

std::string DateTime::ToString() const {
    // Fractions of a second are dropped, and the text names no zone, so it parses back to the same
    // second only under the same local time rules.
    const Calendar time = Local();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", time.Month, time.Day, time.Year, time.Hour, time.Minute,
                       time.Second);
}

std::optional<DateTime> DateTime::ParseHttpDate(std::string_view text) {
    constexpr std::string_view WEEKDAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr std::string_view MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (!HasShape(text, "???, 99 ??? 9999 99:99:99 GMT")) return std::nullopt;
    // An unknown name is found at the end of the list and becomes month 13, which Exists rejects.
    const int month = int(std::find(std::begin(MONTHS), std::end(MONTHS), text.substr(8, 3)) - std::begin(MONTHS)) + 1;
    const Calendar time{NumberAt(text, 12, 4), month, NumberAt(text, 5), NumberAt(text, 17), NumberAt(text, 20),
                        NumberAt(text, 23)};
    if (!Exists(time)) return std::nullopt;

    const std::chrono::sys_days day = DayOf(time);
    // Both this encoding and the list count from Sunday as 0. A weekday that does not fit the date
    // makes the text invalid.
    if (!text.starts_with(WEEKDAYS[std::chrono::weekday(day).c_encoding()])) return std::nullopt;
    // The day number is already in UTC, so the device's time zone stays out of it.
    const int64_t hours = int64_t(day.time_since_epoch().count()) * 24 + time.Hour;
    return DateTime(((hours * 60 + time.Minute) * 60 + time.Second) * SECOND);
}

DateTime::Calendar DateTime::Local() const {
    // Taking the fraction off first rounds down before 1970 as well: -250000 microseconds give
    // second -1, where plain division would give 0.
    const std::time_t stamp = (_microseconds - Fraction(_microseconds)) / SECOND;
    std::tm local{};
    localtime_r(&stamp, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

bool DateTime::IsSameDay(DateTime other) const {
    // Both moments are turned into local dates, so two that are minutes apart differ when midnight
    // lies between them.
    return DayOf(Local()) == DayOf(other.Local());
}

DateTime DateTime::AddDays(int days) const {
    constexpr int WHOLE_RANGE = 10'000 * 366;
    Calendar time = Local();
    // The clamp keeps the sum within an int, and its limit already exceeds the whole range of
    // dates. One day after 31 January is day 32, which LocalStamp turns into 1 February.
    time.Day += std::clamp(days, -WHOLE_RANGE, WHOLE_RANGE);
    // The calendar fields stop at whole seconds, so the fraction is added back.
    return DateTime(LocalStamp(time) * SECOND + Fraction(_microseconds));
}
