/*
 * Turns each analytics call into an event log line, tagged with the SDK it was meant for. The
 * classes share nothing but that log.
 */
#include "sdk/analytics/LocalAnalytics.h"

#include "sdk/analytics/EventLog.h"

void LocalEventAnalytics::ReportEvent(const std::string& name, const EventParams& params) {
    EventLog::Write("events", name, params);
}

void LocalEventAnalytics::ReportUserProfile(const EventParams& attributes) {
    EventLog::Write("events", "user_profile", attributes);
}

void LocalServiceAnalytics::LogEvent(const std::string& name, const EventParams& params) {
    EventLog::Write("service", name, params);
}

void LocalSecondAnalytics::Initialize() {
    // The build is the one last given to SetBuildAllPlatforms, so that call has to come first.
    EventLog::Write("second", "initialize", {{"build", _build}});
}

void LocalAttribution::Start(const AttributionConfig& config) {
    _config = config;
    EventLog::Write("attribution", "start");
}

void LocalAttribution::TrackEvent(const std::string& eventToken) {
    EventLog::Write("attribution", eventToken);
}
