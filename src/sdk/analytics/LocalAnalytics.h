// Stand-ins for the analytics SDKs: every event becomes a line of the event log.
#pragma once

#include <optional>

#include "sdk/analytics/Analytics.h"

class LocalEventAnalytics final : public IEventAnalytics {
public:
    void ReportEvent(const std::string& name, const EventParams& params = {}) override;
    void ReportUserProfile(const EventParams& attributes) override;
    void SendEventsBuffer() override {}  // each event is written as it comes
};

class LocalServiceAnalytics final : public IServiceAnalytics {
public:
    void LogEvent(const std::string& name, const EventParams& params = {}) override;
};

class LocalSecondAnalytics final : public ISecondAnalytics {
public:
    void SetBuildAllPlatforms(const std::string& build) override { _build = build; }
    void Initialize() override;
    void SubscribeToImpressions() override {}  // they are those of a mediation that this game does not use

private:
    std::string _build;
};

class LocalAttribution final : public IAttribution {
public:
    void Start(const AttributionConfig& config) override;
    void TrackEvent(const std::string& eventToken) override;

    const std::optional<AttributionConfig>& StartedWith() const { return _config; }

private:
    std::optional<AttributionConfig> _config;
};
