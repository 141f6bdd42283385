// The interfaces of the SDKs that are told what the player does.
#pragma once

#include <string>

#include "sdk/analytics/EventParams.h"

// Buffers events, and keeps a profile of the player.
class IEventAnalytics {
public:
    virtual ~IEventAnalytics() = default;
    virtual void ReportEvent(const std::string& name, const EventParams& params = {}) = 0;
    virtual void ReportUserProfile(const EventParams& attributes) = 0;
    virtual void SendEventsBuffer() = 0;
};

// The analytics side of the remote-configuration service.
class IServiceAnalytics {
public:
    static constexpr const char* PARAMETER_CURRENCY = "currency";
    static constexpr const char* PARAMETER_VALUE = "value";

    virtual ~IServiceAnalytics() = default;
    virtual void LogEvent(const std::string& name, const EventParams& params = {}) = 0;
};

// The publisher's own analytics, which the game only starts.
class ISecondAnalytics {
public:
    virtual ~ISecondAnalytics() = default;
    virtual void SetBuildAllPlatforms(const std::string& build) = 0;
    virtual void Initialize() = 0;
    virtual void SubscribeToImpressions() = 0;
};

struct AttributionConfig {
    enum class Environment { SANDBOX, PRODUCTION };
    enum class LogLevel { INFO, SUPPRESS };

    std::string appToken;
    Environment environment = Environment::SANDBOX;
    bool allowSuppressLogLevel = false;
    LogLevel logLevel = LogLevel::INFO;
    bool preinstallTracking = false;
};

// Ties what a player does to the campaign that brought them.
class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual void Start(const AttributionConfig& config) = 0;
    virtual void TrackEvent(const std::string& eventToken) = 0;
};
