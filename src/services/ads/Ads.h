// All game code asks for ads here. When an ad closes or fails to load, sound and game time are given back before
// anybody is told.
#pragma once

#include "engine/scene/Event.h"
#include "services/advertising/AdsEventArgs.h"

namespace Ads {

// `callback` runs once ads can be requested. Drops the listeners of all events but OnInterShowedCountChange.
void Init(std::function<void()> callback = {});
bool IsInitialized();

// While this is on, a rewarded request shows an interstitial and is granted at once.
bool InterReward();
void SetInterReward(bool value);

// Cheap enough to ask every frame: the answer is kept for a fifth of a second of game time.
bool HasRewardVideo();
bool HasInterstitialVideo();

// Each callback may be empty and runs at most once. A request gets `onFail` alone, or `onReceived` (unless the player
// skips the video) and then `onHidden`; under InterReward only `onReceived`, before this returns; before the ad layer
// is ready, nothing. The callbacks may outlive the caller, so they should hold Refs.
void ShowReward(const std::string& placement, std::function<void()> onReceived, AdsFailDelegate onFail = {},
                std::function<void()> onHidden = {});
void RewardReceived();

void ShowInterstitial(const std::string& placement);
void ShowInterstitialWindow(const std::string& placement);
void ShowBanner(const std::string& placement);
void HideBanner();

Event<>& OnRewardReceived();
Event<>& OnRewardShow();
Event<const std::string&>& OnRewardShowRequested();
Event<const AdsFailEventArgs&>& OnRewardFailed();
Event<const AdsFailEventArgs&>& OnRewardDisplayFailed();
Event<>& OnRewardHidden();
Event<>& OnRewardClick();

Event<>& OnInterShowed();
Event<int>& OnInterShowedCountChange();
Event<const std::string&>& OnInterstitialShowRequested();
Event<const AdsFailEventArgs&>& OnInterstitialFailed();
Event<const AdsFailEventArgs&>& OnInterstitialDisplayFailed();
Event<>& OnInterstitialClosed();

Event<const std::string&>& OnBannerShowRequested();
Event<const AdsShowEventArgs&>& OnBannerLoaded();
Event<const AdsFailEventArgs&>& OnBannerLoadFailed();

}  // namespace Ads
