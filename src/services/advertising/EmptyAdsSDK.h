// An ad SDK that is never ready and never calls back.
#pragma once

#include "services/advertising/IAdsSDK.h"

// Ignores every request and drops the Init callback without running it, so nothing that is chained
// to that callback starts. Show calls with parameters end here too, through the forwarding
// overloads of the base class.
class EmptyAdsSDK final : public IAdsSDK {
public:
    std::string PlatformName() const override { return "EmptyAds"; }
    void Init(const AdvertisingData&, std::function<void()>) override {}

    void ShowBanner() override {}
    void HideBanner() override {}
    void LoadReward() override {}
    bool HasReward() const override { return false; }
    void ShowReward() override {}
    void LoadInterstitial() override {}
    bool HasInterstitial() const override { return false; }
    void ShowInterstitial() override {}
};
