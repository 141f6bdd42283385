// How the persistent records read and write values that a save may hold damaged.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/time/DateTime.h"

namespace SavedValue {

// Logs what is wrong with the save, as in ReportDamage("unknown item 17").
void ReportDamage(std::string_view what);

// An empty text is a time that was never set; so is, once reported, a text that is no time.
std::optional<DateTime> ReadTime(std::string_view text);
std::string WriteTime(std::optional<DateTime> time);

}  // namespace SavedValue
