// An ad SDK that shows nothing: it is always ready, grants every reward at once and logs each call.
#pragma once

#include <memory>

#include "services/advertising/IAdsSDK.h"

class NullAdsSDK final : public IAdsSDK {
public:
    std::string PlatformName() const override { return "NullAds"; }
    void Init(const AdvertisingData& data, std::function<void()> callback) override;

    void ShowBanner() override;
    void HideBanner() override;
    void LoadReward() override;
    bool HasReward() const override { return true; }
    void ShowReward() override;
    void LoadInterstitial() override;
    bool HasInterstitial() const override { return true; }
    void ShowInterstitial() override;
};

namespace AdsSDKFactory {

// The SDK for a build that has no ad network.
std::unique_ptr<IAdsSDK> Create();

}  // namespace AdsSDKFactory
