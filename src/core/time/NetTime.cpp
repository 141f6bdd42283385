/*
 * Adds a measured offset to the device's clock. Awake and each return of the focus start a routine
 * that fetches a web server's date, stores how far the device is from it and then reports the time
 * as available; losing the focus withdraws that report but keeps the offset.
 */
#include "core/time/NetTime.h"

#include "core/settings/Settings.h"
#include "engine/platform/Http.h"
#include "foundation/log/Error.h"
#include "foundation/log/Log.h"

namespace {
// Apart from the component, so that the time can still be read while the scene is torn down.
struct Offset {
    TimeSpan timeDelta;
};
}  // namespace

DateTime NetTime::Time() {
    Instance();
    return DateTime::Now() + RunScoped<Offset>().timeDelta;
}

Task<DateTime> NetTime::GetTimeAsync() {
    // Shared with the callback, so an answer that comes after the routine has ended still has a
    // place to go.
    const auto answer = std::make_shared<std::optional<HttpResponse>>();
    Http::Send({.url = Settings::TIME_SERVER_URL(), .headersOnly = true},
               [answer](const HttpResponse& response) { *answer = response; });
    co_await Until([&answer] { return answer->has_value(); });

    const HttpResponse& response = **answer;
    const auto time = DateTime::ParseHttpDate(response.Header("date").value_or(""));
    Error::Verify(time.has_value(), response.error.empty() ? "its answer has no valid date" : response.error);
    co_return *time;
}

Routine NetTime::CacheTimeAsync() {
    try {
        const DateTime server = co_await GetTimeAsync();
        // A server at 12:00:05 and a device at 12:00:00 give +5 s. Stored before the event, so its
        // handlers already read the corrected time.
        RunScoped<Offset>().timeDelta = server - DateTime::Now();
        SetAvailable(true);
    } catch (const std::runtime_error& failure) {
        Log::Error(fmt::format("The time server could not be reached: {}", failure.what()));
    }
}

void NetTime::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        StartRoutine(CacheTimeAsync());
    } else {
        SetAvailable(false);
    }
}

void NetTime::SetAvailable(bool available) {
    if (std::exchange(_isAvailable, available) != available) _onAvailableChanged(available);
}
