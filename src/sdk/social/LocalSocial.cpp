/*
 * Writes social activity to the event log and completes Init through CallLater; completion is
 * reported on failure too, so the caller must ask IsInitialized, and the visibility callback is
 * dropped.
 */
#include "sdk/social/LocalSocial.h"

#include "sdk/CallLater.h"
#include "sdk/analytics/EventLog.h"

void LocalSocial::Init(std::function<void()> onComplete, std::function<void(bool)>) {
    CallLater(this, [this, onComplete = std::move(onComplete)] {
        _isInitialized = !failsToInitialize;
        if (onComplete) onComplete();
    });
}

void LocalSocial::ActivateApp() {
    EventLog::Write("social", "activate_app");
}

void LocalSocial::LogAppEvent(const std::string& name, std::optional<float> valueToSum, const EventParams& params) {
    EventParams all = params;
    if (valueToSum) all.push_back({"valueToSum", double{*valueToSum}});
    EventLog::Write("social", name, all);
}
