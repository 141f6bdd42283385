// The ad-mediation SDK: loads and shows ads from several networks and reports what each one earned.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Event.h"

enum class AdFormat { REWARDED_VIDEO, INTERSTITIAL, BANNER };
enum class BannerSize { BANNER, SMART };
enum class BannerPosition { BOTTOM };

struct AdError {
    int code = 0;
    std::string description;
};

// A bidder's offer, for the next load of its format.
struct NetworkData {
    AdFormat format = AdFormat::BANNER;
    std::string bid;
};

struct ImpressionData {
    std::string adUnit;
    std::string adNetwork;
    std::string instanceName;
    std::optional<double> revenue;  // US dollars
};

class IAdMediation {
public:
    // An ad that was asked to show ends in OnClosed or in OnShowFailed.
    struct FullScreenEvents {
        Event<> OnReady;
        Event<const AdError&> OnLoadFailed;
        Event<> OnOpened;
        Event<const AdError&> OnShowFailed;
        Event<> OnClosed;
    };

    struct RewardedEvents : FullScreenEvents {
        Event<const std::string&> OnClicked;   // the placement
        Event<const std::string&> OnRewarded;  // the placement
        Event<> OnVideoEnded;
    };

    Event<> OnInitialized;
    RewardedEvents Rewarded;
    FullScreenEvents Interstitial;
    Event<> OnBannerLoaded;
    Event<const AdError&> OnBannerLoadFailed;
    Event<const ImpressionData&> OnImpression;

    virtual ~IAdMediation() = default;

    // No formats means all of them.
    virtual void Init(const std::string& appKey, const std::vector<AdFormat>& formats) = 0;
    virtual void ShouldTrackNetworkState(bool track) = 0;
    virtual void OnApplicationPause(bool paused) = 0;
    virtual void SetNetworkData(const std::string& network, const NetworkData& data) = 0;

    virtual void LoadRewardedVideo() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
};
