/*
 * Brings the publisher layer up from one object that survives scene changes. Awake checks the
 * placement and the settings, claims the shared instance and starts Load, which reads the player's
 * data and starts analytics a frame later. A resume from pause starts attribution again, apart
 * from that sequence.
 */
#include "services/publisher/PelmoraInternalBehaviour.h"

#include "engine/platform/EngineLog.h"
#include "foundation/log/Error.h"
#include "services/publisher/AnalyticsManager.h"
#include "services/publisher/AttributionWrapper.h"
#include "services/publisher/Pelmora.h"

namespace {

struct Shared {
    Ref<PelmoraInternalBehaviour> instance;
};

}  // namespace

void PelmoraInternalBehaviour::Awake() {
    Error::Verify(!Object()->Parent(), "The Pelmora object must sit at the root level of its scene.");
    const std::optional<PelmoraSettings> settings = PelmoraSettings::Load();
    Error::Verify(settings.has_value(), "Cannot find Pelmora settings file.");

    Ref<PelmoraInternalBehaviour>& instance = RunScoped<Shared>().instance;
    // A later scene may carry its own copy of the object. It leaves here, before it can be kept
    // across scenes or start the layer a second time.
    if (instance) return Object()->Destroy();
    instance = this;
    Object()->KeepAcrossScenes();
    StartRoutine(Load(*settings));
}

void PelmoraInternalBehaviour::OnApplicationPause(bool isPaused) {
    if (!isPaused) AttributionWrapper::StartAttribution();
}

// The settings are taken by value because the routine goes on after Awake has returned and its
// local copy is gone.
Routine PelmoraInternalBehaviour::Load(PelmoraSettings settings) {
    Pelmora::Settings::Load();
    co_await NextFrame();  // tracking consent: this platform has nothing to ask
    AnalyticsManager::Initialize(settings);
    co_await NextFrame();  // notifications: the game schedules its own
    EngineLog::Info(fmt::format("<color=#00FF00>PelmoraSDK initialized! Version:{}</color>", Pelmora::Version));
}
