// The stand-ins for the remote-configuration service and for the configuration within it.
#pragma once

#include <map>

#include "engine/scene/Ref.h"
#include "sdk/remote/IRemoteService.h"

// Stands in for the remote configuration. The overrides are a flat JSON object, fetched from an address if there is
// one and else read from remote_config.json in the data directory. Nothing is cached between runs.
class LocalRemoteConfig final : public IRemoteConfig, public Tracked {
public:
    static constexpr const char* FILE_NAME = "remote_config.json";

    void SetAddress(std::string url) { _address = std::move(url); }

    void SetDefaults(Defaults defaults, std::function<void()> done) override;
    void Fetch(std::chrono::seconds maxCacheAge, std::function<void(FetchOutcome)> done) override;
    FetchInfo Info() const override { return _info; }
    void Activate(std::function<void(bool)> done) override;
    RemoteValue GetValue(const std::string& key) const override;

private:
    using Values = std::map<std::string, RemoteValue>;

    FetchOutcome ReadFile();
    FetchOutcome Accept(const std::string& json);
    FetchOutcome Fail(std::string_view reason);

    std::string _address;
    FetchInfo _info;
    Values _defaults;
    Values _fetched;
    Values _active;
};

// Stands in for the service around it, which knows one application.
class LocalRemoteService final : public IRemoteService, public IServiceApp, public Tracked {
public:
    void SetConfigAddress(const std::string& url) override { _config.SetAddress(url); }
    void CheckAndFixDependencies(std::function<void(const DependencyStatus&)> done) override;
    IServiceApp& DefaultApp() override { return *this; }
    IRemoteConfig& RemoteConfig() override { return _config; }

    // What the dependency check finds.
    DependencyStatus status;

private:
    LocalRemoteConfig _config;
};
