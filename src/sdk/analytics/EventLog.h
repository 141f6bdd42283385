// Where the stand-ins put what they would have sent: one line of JSON an event, in the data directory.
#pragma once

#include <cstdint>
#include <string_view>

#include "sdk/analytics/EventParams.h"

namespace EventLog {

inline constexpr const char* FILE_NAME = "events.jsonl";
// A file that would grow past this loses its older half.
inline constexpr uintmax_t MAX_BYTES = 512 * 1024;

void Write(std::string_view sdk, std::string_view name, const EventParams& params = {});

}  // namespace EventLog
