/*
 * Starts the analytics facades, lets a frame pass and then brings up the social SDK, whose two
 * callbacks activate the app and control game time.
 */
#include "services/SDK.h"

#include "engine/platform/Time.h"
#include "foundation/log/Log.h"
#include "sdk/Sdks.h"
#include "sdk/social/Social.h"
#include "services/analytics/ProductStatistics.h"
#include "services/analytics/UserAcquisition.h"

namespace {

void OnSocialInitComplete() {
    // Completion does not mean success, so the state is checked before the app is activated.
    if (!Sdks::Social().IsInitialized()) return Log::Info("SDK.InitSocial: Failed to Initialize the Social SDK");
    Sdks::Social().ActivateApp();
    Log::Info("SDK.InitSocial: Social init complete & app activated");
}

void OnSocialVisibility(bool isGameShown) {
    Time::SetScale(isGameShown ? 1 : 0);
    Log::Info(fmt::format("SDK.Social: isGameShown: {}", isGameShown ? "True" : "False"));
}

}  // namespace

Routine SDK::Load() {
    ProductStatistics::Init();
    UserAcquisition::Init();
    co_await NextFrame();
    InitSocial();
}

void SDK::InitSocial() {
    ISocial& social = Sdks::Social();
    // A repeated call only activates the app again; Init is not run twice once it has succeeded.
    social.IsInitialized() ? social.ActivateApp() : social.Init(OnSocialInitComplete, OnSocialVisibility);
}

void SDK::Reconnect() {
    UserAcquisition::Reconnect();
}
