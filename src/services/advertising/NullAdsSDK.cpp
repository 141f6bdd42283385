/*
 * Answers within the call itself: Init runs its callback before it returns, and the show methods
 * raise their events before they return. Loading only logs, because readiness does not depend on
 * it.
 */
#include "services/advertising/NullAdsSDK.h"

#include "foundation/log/Log.h"
#include "services/advertising/AdvertisingData.h"

using AdsLog = Korvane::Logs::Log;

void NullAdsSDK::Init(const AdvertisingData& data, std::function<void()> callback) {
    // An empty std::function throws when called, hence the check.
    if (callback) callback();
    AdsLog::Info(fmt::format("[Tal.Vessa] NullAdsSDK.Init:\n {0}", data.ToString()));
}

void NullAdsSDK::ShowBanner() {
    AdsLog::Info("[Tal.Vessa] NullAdsSDK.ShowBanner");
}

void NullAdsSDK::HideBanner() {
    AdsLog::Info("[Tal.Vessa] NullAdsSDK.HideBanner");
}

void NullAdsSDK::LoadReward() {
    AdsLog::Info("[Tal.Vessa] NullAdsSDK.LoadReward");
}

void NullAdsSDK::ShowReward() {
    // The event carries an empty AdUnitId. Listeners hear of the show first and of the reward
    // second, and no OnRewardHidden follows.
    OnRewardShow({});
    AdsLog::Info("[Tal.Vessa] NullAdsSDK.ShowReward");
    OnRewardReceived();
}

void NullAdsSDK::LoadInterstitial() {
    AdsLog::Info("[Tal.Vessa] NullAdsSDK.LoadInterstitial");
}

void NullAdsSDK::ShowInterstitial() {
    OnInterstitialShow({});
    AdsLog::Info("[Tal.Vessa] NullAdsSDK.ShowInterstitial");
}

std::unique_ptr<IAdsSDK> AdsSDKFactory::Create() {
    return std::make_unique<NullAdsSDK>();
}
