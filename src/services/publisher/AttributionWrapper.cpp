/*
 * Starts attribution for the production environment with its log suppressed. The publisher layer
 * calls this while loading and again whenever the application resumes, and the configuration is
 * built anew on each call.
 */
#include "services/publisher/AttributionWrapper.h"

#include "sdk/Sdks.h"
#include "sdk/analytics/Analytics.h"
#include "services/publisher/AttributionIdConstants.h"

void AttributionWrapper::StartAttribution() {
    Sdks::Attribution().Start({.appToken = AttributionIdConstants::AppToken(),
                               .environment = AttributionConfig::Environment::PRODUCTION,
                               .allowSuppressLogLevel = true,
                               .logLevel = AttributionConfig::LogLevel::SUPPRESS,
                               .preinstallTracking = true});
}
