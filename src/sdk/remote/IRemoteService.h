// The remote-configuration and analytics service. Its analytics side is IServiceAnalytics.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Time.h"
#include "sdk/remote/RemoteValue.h"

enum class FetchOutcome { COMPLETED, FAULTED, CANCELED };
enum class FetchStatus { SUCCESS, FAILURE, PENDING };
enum class FetchFailureReason { NONE, THROTTLED, ERROR };

struct FetchInfo {
    FetchStatus status = FetchStatus::PENDING;
    FetchFailureReason failureReason = FetchFailureReason::NONE;
    WallClock::TimePoint throttledUntil;
    WallClock::TimePoint fetchTime;
};

// Values by key: those fetched from a server and then activated, over the application's defaults.
class IRemoteConfig {
public:
    using Defaults = std::vector<std::pair<std::string, RemoteDefault>>;

    virtual ~IRemoteConfig() = default;
    virtual void SetDefaults(Defaults defaults, std::function<void()> done) = 0;
    virtual void Fetch(std::chrono::seconds maxCacheAge, std::function<void(FetchOutcome)> done) = 0;
    virtual FetchInfo Info() const = 0;
    virtual void Activate(std::function<void(bool changed)> done) = 0;
    // An empty value for a key that nobody knows.
    virtual RemoteValue GetValue(const std::string& key) const = 0;
};

// The application, as the service knows it.
class IServiceApp {
public:
    virtual ~IServiceApp() = default;
    virtual IRemoteConfig& RemoteConfig() = 0;
};

struct DependencyStatus {
    int code = 0;
    std::string name = "Available";

    bool IsAvailable() const { return code == 0; }
};

class IRemoteService {
public:
    virtual ~IRemoteService() = default;
    // Where the values are fetched from. Empty leaves that to the service.
    virtual void SetConfigAddress(const std::string& url) = 0;
    // A check that breaks down never calls back.
    virtual void CheckAndFixDependencies(std::function<void(const DependencyStatus&)> done) = 0;
    virtual IServiceApp& DefaultApp() = 0;
};
