/*
 * Passes each event to its SDK within the call, with no queue or filter in between. An event for
 * both goes out without parameters, to the event-analytics SDK first.
 */
#include "services/analytics/DirectAnalytics.h"

#include "sdk/Sdks.h"
#include "sdk/analytics/Analytics.h"

void DirectAnalytics::Report(const std::string& name, const EventParams& params) {
    Sdks::EventAnalytics().ReportEvent(name, params);
}

void DirectAnalytics::ReportToService(const std::string& name, const EventParams& params) {
    Sdks::ServiceAnalytics().LogEvent(name, params);
}

void DirectAnalytics::ReportToBoth(const std::string& name) {
    Report(name);
    ReportToService(name);
}
