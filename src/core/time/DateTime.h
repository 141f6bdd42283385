// A moment between the years 1 and 9999, where arithmetic saturates. Its calendar is the device's local one, while
// comparisons and differences are in real elapsed time. A time that may never have been set is a std::optional.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A length of time, to the microsecond. It may be negative.
class TimeSpan {
public:
    TimeSpan() = default;
    // Saturates far beyond any date; NaN is zero.
    static TimeSpan FromSeconds(double seconds);

    double TotalSeconds() const { return double(_microseconds) / 1e6; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }

    auto operator<=>(const TimeSpan&) const = default;

private:
    friend class DateTime;
    explicit TimeSpan(int64_t microseconds) : _microseconds(microseconds) {}

    int64_t _microseconds = 0;
};

class DateTime {
public:
    struct Calendar {
        int Year = 1970, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
    };

    // The Unix epoch.
    DateTime() = default;

    // The device's clock, which the player can set. Whatever pays out reads NetTime::Time instead.
    static DateTime Now();
    // These throw std::out_of_range for a day or a time that the calendar does not have.
    static DateTime FromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    DateTime AtTimeOfDay(int hour, int minute) const;

    // Seconds since the Unix epoch.
    static DateTime FromStamp(double seconds);
    double ToStamp() const { return double(_microseconds) / 1e6; }

    // The form that saves hold: local time as "03/07/2024 18:05:09".
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString() const;
    // "Sun, 06 Nov 1994 08:49:37 GMT"
    static std::optional<DateTime> ParseHttpDate(std::string_view text);

    Calendar Local() const;
    bool IsSameDay(DateTime other) const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    // The same time of day on another calendar day, which is not always a multiple of 24 hours away.
    DateTime AddDays(int days) const;

    DateTime operator+(TimeSpan span) const { return DateTime(_microseconds + span._microseconds); }
    DateTime operator-(TimeSpan span) const { return DateTime(_microseconds - span._microseconds); }
    TimeSpan operator-(DateTime earlier) const { return TimeSpan(_microseconds - earlier._microseconds); }
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(int64_t microseconds);

    int64_t _microseconds = 0;  // since the Unix epoch
};
