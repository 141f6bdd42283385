// What the game needs of an ad SDK. A binding raises its events on the main thread, and none before Init returns.
#pragma once

#include "engine/scene/Event.h"
#include "services/advertising/AdsEventArgs.h"

class AdvertisingData;
struct ShowBannerParams;
struct ShowInterParams;
struct ShowRewardParams;

class IAdsSDK {
public:
    Event<> OnRewardReceived;
    Event<const AdsShowEventArgs&> OnRewardShow;
    Event<const AdsFailEventArgs&> OnRewardFailed;  // to load
    Event<const AdsFailEventArgs&> OnRewardDisplayFailed;
    Event<> OnRewardHidden;
    Event<> OnRewardClick;
    Event<const AdsShowEventArgs&> OnInterstitialShow;
    Event<const AdsFailEventArgs&> OnInterstitialFailed;  // to load
    Event<const AdsFailEventArgs&> OnInterstitialDisplayFailed;
    Event<> OnInterstitialClosed;
    Event<const AdsShowEventArgs&> OnBannerLoaded;
    Event<const AdsFailEventArgs&> OnBannerLoadFailed;

    virtual ~IAdsSDK() = default;

    virtual std::string PlatformName() const = 0;
    // `callback` may be empty. It runs once, when ads can be requested: later, or inside this call.
    virtual void Init(const AdvertisingData& data, std::function<void()> callback) = 0;

    virtual void ShowBanner() = 0;
    virtual void ShowBanner(const ShowBannerParams&) { ShowBanner(); }
    virtual void HideBanner() = 0;

    // Showing an ad that is not ready may do nothing and raise nothing.
    virtual void LoadReward() = 0;
    virtual bool HasReward() const = 0;
    virtual void ShowReward() = 0;
    virtual void ShowReward(const ShowRewardParams&) { ShowReward(); }

    virtual void LoadInterstitial() = 0;
    virtual bool HasInterstitial() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowInterstitial(const ShowInterParams&) { ShowInterstitial(); }
};
