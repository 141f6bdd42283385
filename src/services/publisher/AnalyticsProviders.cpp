/*
 * Adapts three differently shaped SDK start-ups to the one Initialize call that the manager makes
 * on each provider.
 */
#include "services/publisher/AnalyticsProviders.h"

#include "core/settings/Settings.h"
#include "sdk/Sdks.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/social/Social.h"
#include "services/publisher/AttributionWrapper.h"

void AttributionAnalyticsProvider::Initialize() {
    AttributionWrapper::StartAttribution();
}

void SecondAnalyticsProvider::Initialize() {
    ISecondAnalytics& analytics = Sdks::SecondAnalytics();
    // The version is handed over before Initialize, and the impressions are subscribed to after
    // it.
    analytics.SetBuildAllPlatforms(Settings::VERSION);
    analytics.Initialize();
    analytics.SubscribeToImpressions();
}

void SocialAnalyticsProvider::Initialize() {
    Sdks::Social().Init(nullptr, nullptr);
}
