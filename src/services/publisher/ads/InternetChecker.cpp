/*
 * Runs an endless routine that pings the addresses named in the settings and updates the flag
 * behind IsInternetAvilable. One finished ping out of the four is enough to count as online.
 */
#include "services/publisher/ads/InternetChecker.h"

#include <algorithm>

#include "core/settings/Settings.h"
#include "sdk/Sdks.h"
#include "sdk/network/Ping.h"

namespace {

constexpr const char* ADDRESS_SETTINGS[] = {"PING_ADDRESS_1", "PING_ADDRESS_2", "PING_ADDRESS_3", "PING_ADDRESS_4"};
constexpr float REPLY_SECONDS = 1;
constexpr float RECHECK_SECONDS = 15;

}  // namespace

Routine InternetChecker::Check() {
    while (true) {
        std::vector<std::unique_ptr<IPing>> pings;
        for (const char* setting : ADDRESS_SETTINGS) pings.push_back(Sdks::Pinger().Send(Settings::Text(setting)));
        co_await Seconds(REPLY_SECONDS);
        // If a reply is in after the first second, this loop is skipped and the flag does not drop
        // between rounds. Otherwise the device counts as offline until one of these pings is done.
        while (std::none_of(pings.begin(), pings.end(), std::mem_fn(&IPing::IsDone))) {
            _isInternetAvailable = false;
            co_await NextFrame();
        }
        _isInternetAvailable = true;
        co_await Seconds(RECHECK_SECONDS);
    }
}
