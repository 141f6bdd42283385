/*
 * Brings the remote values into the game in one chain of callbacks: wait for the service, set the
 * defaults, fetch, activate, fill the local map, then answer the waiting listeners and set up the
 * session. A filled map is the sign that values are there, so a listener that subscribes earlier
 * waits in the queue and a later one is answered on the spot. The key table drives the defaults,
 * the filling and the answers alike.
 */
#include "services/remote/RemoteData.h"

#include <fmt/chrono.h>

#include "core/G.h"
#include "core/Session.h"
#include "core/state/PlayerProgress.h"
#include "engine/platform/EngineLog.h"
#include "foundation/log/Log.h"
#include "sdk/Sdks.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/remote/IRemoteService.h"
#include "services/publisher/ServiceAnalyticsProvider.h"

namespace {

std::string LocalTimeText(WallClock::TimePoint time) {
    return fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::localtime(std::chrono::system_clock::to_time_t(time)));
}

void LogOutcome(FetchOutcome outcome) {
    switch (outcome) {
        case FetchOutcome::CANCELED: return Log::ErrorSafe("RemoteData.FetchData: Canceled.");
        case FetchOutcome::COMPLETED: return Log::InfoSafe("RemoteData.FetchData: Successfully");
        case FetchOutcome::FAULTED: return Log::ErrorSafe("RemoteData.FetchData: Failed");
    }
}

void LogFailureReason(const FetchInfo& info) {
    switch (info.failureReason) {
        case FetchFailureReason::NONE: return;
        case FetchFailureReason::THROTTLED:
            return Log::InfoSafe("Fetch throttled until " + LocalTimeText(info.throttledUntil));
        case FetchFailureReason::ERROR: return Log::InfoSafe("Fetch failed for unknown reason");
    }
}

}  // namespace

// The listener owns the subscription and the queue holds a weak pointer to it. When the listener
// is destroyed, the pointer expires and no removal is needed. A subscription that is still set
// also marks the listener as waiting.
bool RemoteData::Subscribe(IRemoteListener& listener) {
    if (listener._subscription) return false;
    listener._subscription = std::make_shared<IRemoteListener*>(&listener);
    _listeners.push_back(listener._subscription);
    // When the map is filled, this calls the listener's ApplyRequestResult before Subscribe
    // returns, so the listener must be ready for it.
    TrySolveRequests();
    return true;
}

void RemoteData::Load() {
    StartRoutine(this, LoadWhenReady());
}

IRemoteConfig& RemoteData::Instance() {
    return ServiceAnalyticsProvider::App()->RemoteConfig();
}

Routine RemoteData::LoadWhenReady() {
    // The steps after this take the app object from the provider, so they must not start earlier.
    co_await Until([] { return ServiceAnalyticsProvider::IsReady(); });
    SetDefaultData();
}

void RemoteData::SetDefaultData() {
    IRemoteConfig::Defaults defaults;
    for (const RemoteDataItem& item : _settings) defaults.emplace_back(item.Key, item.DefaultValue);
    // The fetch waits for the defaults, or a quick one would deliver empty values.
    Instance().SetDefaults(std::move(defaults), [self = Ref<RemoteData>(this)] {
        Log::InfoSafe("RemoteData.SetUpDefaultData: Is completed.");
        // The callback can arrive after this object is gone, hence the check here and in the later
        // steps.
        if (self) self->FetchData();
    });
}

void RemoteData::FetchData() {
    Instance().Fetch(std::chrono::seconds(0), [self = Ref<RemoteData>(this)](FetchOutcome outcome) {
        if (self) self->OnFetchComplete(outcome);
    });
}

void RemoteData::OnFetchComplete(FetchOutcome outcome) {
    LogOutcome(outcome);
    const FetchInfo info = Instance().Info();
    // Ends the chain for this call: nothing is activated and the listeners go on waiting.
    if (info.status == FetchStatus::PENDING) return Log::InfoSafe("Latest Fetch call still pending.");
    // A failure is logged but does not stop the chain. Activation still follows, so the listeners
    // get an answer from the values that the service can give, or from the defaults.
    if (info.status == FetchStatus::FAILURE) {
        LogFailureReason(info);
        Log::InfoSafe("Set Default Values");
    }
    Activate(info);
}

void RemoteData::Activate(const FetchInfo& info) {
    // The fetch time is copied, because the info belongs to the caller and may be gone when the
    // callback runs. The result flag is ignored, since the map is filled either way.
    Instance().Activate([self = Ref<RemoteData>(this), fetchTime = info.fetchTime](bool) {
        if (!self) return;
        // Must come first: the two steps after it read the map.
        self->FillData();
        self->TrySolveRequests();
        self->ApplySessionSettings();
        Log::InfoSafe(fmt::format("Remote data loaded and ready (last fetch time {0}).", LocalTimeText(fetchTime)));
    });
}

// Leaves an entry for every key in the table, which the lookups with at() in Answer and
// ApplySessionSettings rely on.
void RemoteData::FillData() {
    for (const RemoteDataItem& item : _settings) {
        RemoteValue value = Instance().GetValue(item.Key);
        // An AirStrikeCooldown that cannot be read as an integer is replaced by its default of
        // 900.
        if (!item.Accepts(value)) {
            EngineLog::Warning(
                fmt::format("RemoteData: cannot read '{}' as {}, so its default holds", value.StringValue(), item.Key));
            value = RemoteValue::FromDefault(item.DefaultValue);
        }
        _data[item.Key] = std::move(value);
    }
    Log::InfoSafe(fmt::format("RemoteData.FillData: Fill {0} items is completed.", _data.size()));
}

bool RemoteData::TrySolveRequests() {
    if (!DataIsLoaded()) return false;
    // The queue is emptied before the loop, so a listener that subscribes during its answer cannot
    // disturb the iteration.
    for (const auto& waiting : std::exchange(_listeners, {})) {
        if (waiting.expired()) continue;
        IRemoteListener& listener = **waiting.lock();
        // Cleared before the answer, so that the listener may subscribe again from within it.
        listener._subscription = nullptr;
        Guarded("remote listener", [&] { Answer(listener); });
    }
    // Sends the events that the answers have reported, in one go after the loop.
    Sdks::EventAnalytics().SendEventsBuffer();
    return true;
}

// Walks the table and not the wanted list, so keys come in table order and a key unknown to the
// table is missing from the results. A TicketGenDelay of 300 is reported as
// "remote_TicketGenDelay_300".
void RemoteData::Answer(IRemoteListener& listener) const {
    const std::vector<std::string> wanted = listener.RemoteKeys();
    RemoteDataValue answer;
    for (const RemoteDataItem& item : _settings) {
        if (std::ranges::find(wanted, item.Key) == wanted.end()) continue;
        const std::string& text = (answer.Results[item.Key] = _data.at(item.Key)).StringValue();
        Sdks::EventAnalytics().ReportEvent(fmt::format("remote_{}_{}", item.Key, text));
        Log::InfoSafe(fmt::format("RemoteData: Trying resolve request with key - {}, Value - {}", item.Key, text));
    }
    listener.ApplyRequestResult(answer);
}

void RemoteData::ApplySessionSettings() const {
    Session* session = G::GetSession();
    // Without a session there is nothing to set, and the values stay in the map.
    if (!session) return;
    const auto integer = [this](const char* key) { return _data.at(key).LongValue(); };
    using AirStrike = Session::EnumAirStrikeType;
    // With the built-in values this gives BONUS with 900 and 300.
    session->SetAirStrikeType(_data.at("AirStrikeButton").BooleanValue() ? AirStrike::BONUS : AirStrike::DEFAULT,
                              integer("AirStrikeCooldown"), integer("AirStrikeReduce"));
    // Any number other than 0 selects merging.
    session->SetUpgradeTanksType(integer("UpgradeTanksType") != 0 ? EnumUpgradeTanksType::MERGING
                                                                  : EnumUpgradeTanksType::BY_CHIP);
    session->SetShootType(static_cast<int32_t>(integer("ShootingType")));
}
