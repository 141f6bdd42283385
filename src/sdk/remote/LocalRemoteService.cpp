/*
 * Serves configuration values from a web address or, when none is set, from a file in the data
 * directory. Both ways end in Accept or Fail, which record the outcome in _info. Accepted values
 * wait in _fetched until Activate moves them to _active, and GetValue looks there before it turns
 * to the defaults.
 */
#include "sdk/remote/LocalRemoteService.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/platform/EngineLog.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "sdk/CallLater.h"

namespace {

// Several features wait for the values, so a silent server is not given long.
constexpr double FETCH_TIMEOUT_SECONDS = 4;

}  // namespace

void LocalRemoteConfig::SetDefaults(Defaults defaults, std::function<void()> done) {
    _defaults.clear();
    for (const auto& [key, value] : defaults) _defaults[key] = RemoteValue::FromDefault(value);
    CallLater(this, std::move(done));
}

// The cache age is ignored, so each call reads the source again.
void LocalRemoteConfig::Fetch(std::chrono::seconds, std::function<void(FetchOutcome)> done) {
    _info.status = FetchStatus::PENDING;
    if (_address.empty()) return CallLater(this, [this, done] { done(ReadFile()); });

    Http::Send({.url = _address, .timeoutSeconds = FETCH_TIMEOUT_SECONDS},
               [self = Ref<LocalRemoteConfig>(this), done](const HttpResponse& response) {
                   if (response.IsSuccess()) return done(self->Accept(response.body));
                   // A status of 0 has nothing to report, so the error text is used; otherwise the
                   // reason reads like "status 404".
                   done(self->Fail(response.status ? fmt::format("status {}", response.status) : response.error));
               });
}

FetchOutcome LocalRemoteConfig::ReadFile() {
    std::error_code error;
    if (const auto json = Files::Read(Application::DataDirectory() / FILE_NAME, &error)) return Accept(*json);
    if (error != std::errc::no_such_file_or_directory) return Fail(error.message());
    // The usual case, and no failure: nothing is overridden.
    EngineLog::Info(fmt::format("Remote configuration: no {}, so the defaults hold", FILE_NAME));
    // An empty object goes the normal way, so the fetch succeeds and clears values that were not
    // yet activated.
    return Accept("{}");
}

FetchOutcome LocalRemoteConfig::Accept(const std::string& json) {
    const auto overrides = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    // This check comes before the clearing, so a bad answer leaves earlier fetched values in
    // place.
    if (!overrides.is_object()) return Fail("not a JSON object");

    _fetched.clear();
    for (const auto& [key, value] : overrides.items()) {
        if (value.is_structured() || value.is_null()) {
            EngineLog::Warning(
                fmt::format("Remote configuration: '{}' is not a plain value, so its default holds", key));
        } else {
            // A text is taken as it is, since dump would put quotes around it. Other values become
            // their JSON text: true gives "true", 2.5 gives "2.5".
            _fetched[key] = RemoteValue(value.is_string() ? value.get<std::string>() : value.dump());
        }
    }
    _info = {.status = FetchStatus::SUCCESS, .fetchTime = WallClock::Now()};
    return FetchOutcome::COMPLETED;
}

FetchOutcome LocalRemoteConfig::Fail(std::string_view reason) {
    EngineLog::Warning(fmt::format("Remote configuration: {}, so the defaults hold", reason));
    _info = {.status = FetchStatus::FAILURE, .failureReason = FetchFailureReason::ERROR, .fetchTime = WallClock::Now()};
    return FetchOutcome::FAULTED;
}

void LocalRemoteConfig::Activate(std::function<void(bool)> done) {
    const bool changed = !_fetched.empty();
    // The new set replaces the old one whole: with a active and only b fetched, a falls back to
    // its default. An empty fetch changes nothing, and the active values stay.
    if (changed) _active = std::exchange(_fetched, {});
    CallLater(this, [done, changed] { done(changed); });
}

RemoteValue LocalRemoteConfig::GetValue(const std::string& key) const {
    for (const Values* values : {&_active, &_defaults}) {
        if (const auto value = values->find(key); value != values->end()) return value->second;
    }
    return {};
}

void LocalRemoteService::CheckAndFixDependencies(std::function<void(const DependencyStatus&)> done) {
    // The status is read when the callback runs, so a change made before then still counts.
    CallLater(this, [this, done] { done(status); });
}
