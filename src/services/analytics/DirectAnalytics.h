// Events that go straight to the analytics SDKs, past ProductStatistics.
#pragma once

#include <string>

#include "sdk/analytics/EventParams.h"

namespace DirectAnalytics {

// To the event-analytics SDK.
void Report(const std::string& name, const EventParams& params = {});
// To the analytics of the remote-configuration service.
void ReportToService(const std::string& name, const EventParams& params = {});
void ReportToBoth(const std::string& name);

}  // namespace DirectAnalytics
