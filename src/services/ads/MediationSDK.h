// The ad SDK that the game runs with: the mediation, and a second network that bids before a banner or an
// interstitial is loaded. It reloads after every close or failure to show, and retries a failed load ever more slowly.
#pragma once

#include "engine/tasks/Routine.h"
#include "sdk/ads/IPreBid.h"
#include "services/advertising/AdvertisingData.h"
#include "services/advertising/IAdsSDK.h"

class MediationSDK final : public IAdsSDK, public Tracked {
public:
    std::string PlatformName() const override { return "Mediation"; }
    void Init(const AdvertisingData& data, std::function<void()> callback) override;

    void ShowBanner() override;
    void HideBanner() override;
    void LoadReward() override;
    bool HasReward() const override;
    void ShowReward() override;
    void LoadInterstitial() override;
    bool HasInterstitial() const override;
    void ShowInterstitial() override;

private:
    using Load = void (MediationSDK::*)();

    void InitializeBannerAds();
    void InitializeRewardedAds();
    void InitializeInterstitialAds();
    Routine RetryLoadAds(Load load, int attempt);
    AdsFailEventArgs Failure(const std::string& unit, const AdError& error) const;

    AdvertisingData _keysForMediation{RequiredData(), nullptr};
    // Loads that have failed since an ad of the format was last ready.
    int _interRetryAttempt = 0;
    int _rewardRetryAttempt = 0;
};
