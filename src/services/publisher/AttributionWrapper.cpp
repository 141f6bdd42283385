#include "services/publisher/AttributionWrapper.h"

#include "core/settings/Settings.h"
#include "sdk/Sdks.h"
#include "sdk/analytics/Analytics.h"

void AttributionWrapper::StartAttribution() {
    Sdks::Attribution().Start({.appToken = Settings::ATTRIBUTION_APP_TOKEN(),
                               .environment = AttributionConfig::Environment::PRODUCTION,
                               .allowSuppressLogLevel = true,
                               .logLevel = AttributionConfig::LogLevel::SUPPRESS,
                               .preinstallTracking = true});
}
