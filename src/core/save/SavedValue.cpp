/*
 * Converts times between the save's text and optional values, and logs damaged text instead of
 * failing the load.
 */
#include "core/save/SavedValue.h"

#include <fmt/format.h>

#include "foundation/log/Log.h"

void SavedValue::ReportDamage(std::string_view what) {
    Log::Error(fmt::format("Damaged save: {}", what));
}

std::optional<DateTime> SavedValue::ReadTime(std::string_view text) {
    const std::optional<DateTime> time = DateTime::Parse(text);
    // Empty text stays silent because it means unset. The excerpt stops at 40 characters to keep
    // the log line short.
    if (!time && !text.empty()) ReportDamage(fmt::format("{:?} is not a time", text.substr(0, 40)));
    return time;
}

std::string SavedValue::WriteTime(std::optional<DateTime> time) {
    return time ? time->ToString() : "";
}
