/*
 * Makes the remote service available through static getters. The component claims a shared
 * instance, and its Start sends the configuration address and asks for a dependency check. The
 * answer arrives in a callback that sets the ready flag and, on success, the app pointer, so
 * callers should test IsReady or App before they use the service.
 */
#include "services/publisher/ServiceAnalyticsProvider.h"

#include "core/settings/Settings.h"
#include "engine/platform/EngineLog.h"
#include "engine/platform/RunScoped.h"
#include "engine/scene/Scenes.h"
#include "sdk/Sdks.h"
#include "sdk/remote/IRemoteService.h"

namespace {

struct Shared {
    Ref<ServiceAnalyticsProvider> instance;
    IServiceApp* app = nullptr;
    bool isReady = false;
};

}  // namespace

ServiceAnalyticsProvider* ServiceAnalyticsProvider::Instance() {
    return RunScoped<Shared>().instance;
}

IServiceApp* ServiceAnalyticsProvider::App() {
    return RunScoped<Shared>().app;
}

bool ServiceAnalyticsProvider::IsReady() {
    return RunScoped<Shared>().isReady;
}

void ServiceAnalyticsProvider::Awake() {
    // The search may return another component than this one. Start compares the two and destroys
    // the object that is not the shared instance.
    if (!Instance()) RunScoped<Shared>().instance = Scenes::FindComponent<ServiceAnalyticsProvider>();
}

void ServiceAnalyticsProvider::Start() {
    if (!Instance()) RunScoped<Shared>().instance = this;
    if (Instance() != this) Object()->Destroy();
    Object()->KeepAcrossScenes();
    ConnectService();
}

void ServiceAnalyticsProvider::ConnectService() {
    // The address is set before the check, so it is in place by the time the service reports
    // ready.
    Sdks::RemoteService().SetConfigAddress(Settings::REMOTE_CONFIG_URL());
    // The callback captures nothing and looks the shared state up itself, so it does not depend on
    // this component still being alive.
    Sdks::RemoteService().CheckAndFixDependencies([](const DependencyStatus& status) {
        Shared& shared = RunScoped<Shared>();
        shared.isReady = status.IsAvailable();
        if (shared.isReady) {
            shared.app = &Sdks::RemoteService().DefaultApp();
        } else {
            // On failure the app pointer is left as it was, null if no check has succeeded, and
            // the reason is logged.
            EngineLog::Error(fmt::format("Could not resolve all service dependencies: {0}", status.name));
        }
    });
}
