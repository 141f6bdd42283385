/*
 * Holds the three providers and the game genre in run-scoped state, starts the providers in array
 * order and then takes the genre from the settings. Until that has happened, GetGameGenre answers
 * Hypercasual.
 */
#include "services/publisher/AnalyticsManager.h"

#include "engine/platform/RunScoped.h"
#include "services/publisher/AnalyticsProviders.h"

namespace {

struct State {
    std::unique_ptr<IAnalyticsProvider> providers[3] = {std::make_unique<AttributionAnalyticsProvider>(),
                                                        std::make_unique<SecondAnalyticsProvider>(),
                                                        std::make_unique<SocialAnalyticsProvider>()};
    GameGenre gameGenre = GameGenre::Hypercasual;
};

}  // namespace

void AnalyticsManager::Initialize(const PelmoraSettings& settings) {
    State& state = RunScoped<State>();
    for (const auto& provider : state.providers) provider->Initialize();
    // Stored after the loop, so a provider that throws also keeps the genre from being set.
    state.gameGenre = settings.gameGenre;
}

GameGenre AnalyticsManager::GetGameGenre() {
    return RunScoped<State>().gameGenre;
}
