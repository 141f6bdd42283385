/*
 * Passes initialisation and events on to the receiver that Sink returns, which discards them.
 * Reconnect does not reach it.
 */
#include "services/analytics/UserAcquisition.h"

#include "engine/platform/RunScoped.h"

namespace {

IUserAcquisitionSDK& Sink() {
    return RunScoped<NullUserAcquisitionSDK>();
}

}  // namespace

void UserAcquisition::Init() {
    Sink().Init();
}

void UserAcquisition::SendEvent(const std::string& eventName) {
    Sink().SendEvent(eventName);
}

void UserAcquisition::Reconnect() {}
