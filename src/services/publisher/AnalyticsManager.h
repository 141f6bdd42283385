// Starts the publisher's analytics providers, once, while the game loads.
#pragma once

#include "services/publisher/PelmoraSettings.h"

namespace AnalyticsManager {

// A provider that throws leaves the later ones unstarted.
void Initialize(const PelmoraSettings& settings);
GameGenre GetGameGenre();

}  // namespace AnalyticsManager
