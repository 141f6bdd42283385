// The publisher's stand-alone ad manager. The game's own ads go through Ads instead, so no scene holds one.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "services/publisher/ads/IMediationAdManager.h"

class AdsManager : public Component, public IMediationAdManager {
public:
    // The manager made last.
    static AdsManager* Instance();

    const std::string& AppKey() const { return _androidKey; }
    bool AdsInit() const { return _adsInit; }
    // The mediation loads videos by itself.
    bool IsRewardedVideoReady() const { return true; }
    bool InterIsDisabled() const { return _interIsDisabled; }
    void SetInterIsDisabled(bool isDisabled) { _interIsDisabled = isDisabled; }

    // Does nothing unless one is ready.
    void ShowInter(const std::string& placement);
    // The callback replaces that of any earlier request.
    void ShowRewardVideo(const std::string& placement, std::function<void()> onRewarded);
    void ShowBanner(const std::string& placement);
    void HideBanner();
    void RequestAllAds() override;

    void InitializeBannerAds();
    void InitializeRewardedAds();
    void InitializeInterstitialAds();

private:
    void Describe(Fields& fields) override { fields("androidKey", _androidKey)("iosKey", _iosKey); }
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool isPaused) override;
    void OnInitialized();
    void OnInterstitialFailedEvent();
    void LoadInterstitial();
    Routine LoadInterstitialAfter(float seconds);

    std::string _androidKey;
    std::string _iosKey;
    std::function<void()> _rewardDelegate;
    bool _adsInit = false;
    bool _interIsDisabled = true;
    // Load failures since an interstitial last opened, up to the longest wait.
    int _interRetryAttempt = 0;
};
