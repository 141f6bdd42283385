// Stands in for the ad mediation with house ads of our own. It keeps both full-screen formats loaded.
#pragma once

#include <map>

#include "engine/tasks/Routine.h"
#include "sdk/ads/IAdMediation.h"

class HouseAds;

class LocalMediation final : public IAdMediation, public Tracked {
public:
    // The steps that a test wants to fail, for as long as they are set.
    struct Faults {
        bool init = false;
        std::map<AdFormat, AdError> load;
        std::map<AdFormat, AdError> show;
    };
    Faults faults;

    void Init(const std::string& appKey, const std::vector<AdFormat>& formats) override;
    void ShouldTrackNetworkState(bool) override {}
    void OnApplicationPause(bool) override {}  // no frames run then, so a video waits by itself
    void SetNetworkData(const std::string& network, const NetworkData& data) override;

    void LoadRewardedVideo() override { Load(_rewarded); }
    bool IsRewardedVideoAvailable() const override { return _rewarded.isLoaded; }
    void ShowRewardedVideo(const std::string& placement) override { Show(_rewarded, placement); }

    void LoadInterstitial() override { Load(_interstitial); }
    bool IsInterstitialReady() const override { return _interstitial.isLoaded; }
    void ShowInterstitial(const std::string& placement) override { Show(_interstitial, placement); }

    void LoadBanner(BannerSize size, BannerPosition position) override;
    void DisplayBanner() override { SetBannerHidden(false); }
    void HideBanner() override { SetBannerHidden(true); }

    bool IsShowingAd() const { return _isShowing; }
    bool IsBannerVisible() const { return _isBannerLoaded && !_isBannerHidden; }
    // The player's press on the cross of an interstitial, or on the skip of a video.
    void Dismiss() { _isDismissed = true; }

private:
    struct Slot {
        AdFormat format;
        FullScreenEvents& events;
        bool isLoaded = false;
        bool isLoading = false;
    };

    void Load(Slot& slot);
    void Show(Slot& slot, const std::string& placement);
    Routine Present(Slot& slot, std::string placement);
    // True when the ad has run to its end.
    Task<bool> Watch(AdFormat format);
    void SetBannerHidden(bool hidden);
    HouseAds& View();
    void ReportImpression(AdFormat format);

    Slot _rewarded{AdFormat::REWARDED_VIDEO, Rewarded};
    Slot _interstitial{AdFormat::INTERSTITIAL, Interstitial};
    std::map<AdFormat, std::string> _bidders;
    Ref<HouseAds> _view;
    bool _isStarted = false;
    bool _isShowing = false;
    bool _isDismissed = false;
    bool _isBannerLoaded = false;
    bool _isBannerHidden = false;
};
