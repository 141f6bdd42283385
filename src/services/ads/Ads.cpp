/*
 * Passes the game's ad requests to the ad SDK and turns the SDK's events into callbacks and public
 * events. Init builds the SDK and subscribes to it; after that a rewarded request waits in a
 * single slot until a reward, failure or close takes its callbacks out. Handlers settle sound,
 * time and the request first and raise the public event last, so listeners see a finished state.
 * Everything shared lives in one run-scoped State.
 */
#include "services/ads/Ads.h"

#include "core/settings/Settings.h"
#include "engine/math/Saturate.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/RunScoped.h"
#include "engine/platform/Time.h"
#include "foundation/log/Error.h"
#include "foundation/log/Log.h"
#include "services/ads/MediationSDK.h"
#include "services/sound/Sound.h"

namespace {

constexpr double REWARD_CACHE_DELAY_SECONDS = 0.2;
constexpr const char* INTERSTITIAL_PREFS_KEY = "INTERSTITIAL_showed_count";

using FailEvent = Event<const AdsFailEventArgs&>;
using PlacementEvent = Event<const std::string&>;

struct Events {
    Event<> rewardReceived, rewardShow, rewardHidden, rewardClick, interShowed, interstitialClosed;
    PlacementEvent rewardShowRequested, interstitialShowRequested, bannerShowRequested;
    FailEvent rewardFailed, rewardDisplayFailed, interstitialFailed, interstitialDisplayFailed, bannerLoadFailed;
    Event<const AdsShowEventArgs&> bannerLoaded;
};

// Each callback is taken out before it runs, so that nothing is paid twice.
struct RewardRequest {
    std::function<void()> onReceived;
    AdsFailDelegate onFail;
    std::function<void()> onHidden;
};

struct State : Tracked {
    std::unique_ptr<IAdsSDK> sdk;
    bool isInitialized = false;
    bool interReward = true;
    bool needCheckReward = true;
    bool hasReward = false;
    int interstitialShowedCount = 0;
    RewardRequest request;
    // The interstitial on its way stands in for a rewarded video, whose caller may have stopped time.
    bool isInterstitialForReward = false;
    // Held by pointer so that Init can drop all listeners by replacing the object. References from
    // the accessors below therefore must not be kept across Init. The count event sits outside it
    // and keeps its listeners.
    std::unique_ptr<Events> events = std::make_unique<Events>();
    Event<int> interShowedCountChange;
};

State& Run() {
    return RunScoped<State>();
}

Events& Raise() {
    return *Run().events;
}

IAdsSDK& Sdk() {
    Error::Verify(Run().sdk != nullptr, "Ads.Init has not run");
    return *Run().sdk;
}

// Gives the game back to the player.
void Defer() {
    Sound::Unmute();
    Time::SetScale(1);
}

void FailRequest(const AdsFailEventArgs& failure) {
    Defer();
    // The whole request is emptied before the callback runs, so neither a reward nor a close can
    // reach it later, and a new ShowReward made inside the callback is not wiped afterwards.
    if (const auto onFail = std::exchange(Run().request, {}).onFail) onFail(failure);
}

// Only marks the cached answer as stale; the SDK is asked when somebody next calls HasRewardVideo.
// Init starts this loop once the SDK is ready.
Routine ResetRewardCache() {
    while (true) {
        co_await Seconds(REWARD_CACHE_DELAY_SECONDS);
        Run().needCheckReward = true;
    }
}

void SubscribeToRewardEvents(IAdsSDK& sdk, const State* owner) {
    sdk.OnRewardShow.Connect(owner, [] { Raise().rewardShow(); });
    sdk.OnRewardReceived.Connect(owner, Ads::RewardReceived);
    sdk.OnRewardFailed.Connect(owner, [](const AdsFailEventArgs& failure) {
        FailRequest(failure);
        Raise().rewardFailed(failure);
    });
    sdk.OnRewardDisplayFailed.Connect(owner, [](const AdsFailEventArgs& failure) {
        FailRequest(failure);
        Raise().rewardDisplayFailed(failure);
    });
    sdk.OnRewardClick.Connect(owner, [] { Raise().rewardClick(); });
    sdk.OnRewardHidden.Connect(owner, [] {
        Defer();
        // After a reward only onHidden is left in the slot. If the player skipped the video,
        // onReceived is still there and is discarded unpaid. The slot is cleared first so that
        // onHidden may ask for another ad.
        if (const auto onHidden = std::exchange(Run().request, {}).onHidden) onHidden();
        Raise().rewardHidden();
    });
}

void SubscribeToInterstitialEvents(IAdsSDK& sdk, const State* owner) {
    sdk.OnInterstitialShow.Connect(owner, [] {
        // The ad is on screen, so from here its close gives back sound and time, and the flag has
        // done its work.
        Run().isInterstitialForReward = false;
        Raise().interShowed();
    });
    sdk.OnInterstitialFailed.Connect(owner, [](const AdsFailEventArgs& failure) {
        Defer();
        Raise().interstitialFailed(failure);
    });
    sdk.OnInterstitialDisplayFailed.Connect(owner, [](const AdsFailEventArgs& failure) {
        // An ordinary interstitial that cannot be shown leaves sound and time alone. One that
        // replaced a rewarded video must restore them, since no close will follow.
        if (std::exchange(Run().isInterstitialForReward, false)) Defer();
        Raise().interstitialDisplayFailed(failure);
    });
    sdk.OnInterstitialClosed.Connect(owner, [] {
        Defer();
        Raise().interstitialClosed();
    });
}

void SubscribeToBannerEvents(IAdsSDK& sdk, const State* owner) {
    sdk.OnBannerLoaded.Connect(owner, [](const AdsShowEventArgs& banner) { Raise().bannerLoaded(banner); });
    sdk.OnBannerLoadFailed.Connect(owner, [](const AdsFailEventArgs& failure) { Raise().bannerLoadFailed(failure); });
}

AdvertisingData MediationSettings() {
    const auto table = std::make_shared<AdsValues>();
    for (const auto& [key, value] : Settings::MEDIATION()) table->Add(key, value);
    return AdvertisingData(table);
}

void ShowRewardedVideo(const std::string& placement) {
    // Asked before the show call, because showing the ad can change the answer. HasRewardVideo is
    // not used here, as its cached answer may be out of date.
    const bool isReady = Sdk().HasReward();
    Sdk().ShowReward();
    Raise().rewardShowRequested(placement);
    // The SDK says nothing about an ad that it does not have.
    if (!isReady) FailRequest({.Code = "0", .Message = "No rewarded ad is ready", .Platform = Sdk().PlatformName()});
}

void ShowInterstitialForReward(const std::string& placement) {
    const bool isReady = Sdk().HasInterstitial();
    // Set before the show call, so that a show or failure event raised during that call already
    // finds the right value.
    Run().isInterstitialForReward = isReady;
    // Goes straight to the SDK, so this interstitial adds nothing to the stored count and raises
    // no interstitialShowRequested.
    Sdk().ShowInterstitial();
    Raise().rewardShowRequested(placement);
    Raise().rewardShow();
    // No ad, so no close will give the game back.
    if (!isReady) Defer();
    // The close of an interstitial does not run onHidden, so it is dropped. This must come before
    // RewardReceived: onReceived may start a new request, whose own onHidden would otherwise be
    // lost.
    Run().request.onHidden = nullptr;
    Ads::RewardReceived();
}

}  // namespace

namespace Ads {

void Init(std::function<void()> callback) {
    State& state = Run();
    // Replaced before the SDK exists, so that nothing it reports can reach listeners from an
    // earlier Init.
    state.events = std::make_unique<Events>();
    const AdvertisingData data = MediationSettings();
    state.sdk = std::make_unique<MediationSDK>();
    state.sdk->Init(data, [&state, callback = std::move(callback)] {
        state.isInitialized = true;
        StartRoutine(&state, ResetRewardCache());
        Log::Info("[Tal.Vessa] Ads.Initialized");
        if (callback) callback();
    });
    SubscribeToRewardEvents(*state.sdk, &state);
    SubscribeToInterstitialEvents(*state.sdk, &state);
    SubscribeToBannerEvents(*state.sdk, &state);
    // Carries the count on from the value that ShowInterstitial last saved.
    state.interstitialShowedCount = Preferences::GetInt(INTERSTITIAL_PREFS_KEY);
}

bool IsInitialized() {
    return Run().isInitialized;
}

bool InterReward() {
    return Run().interReward;
}

void SetInterReward(bool value) {
    Run().interReward = value;
}

bool HasRewardVideo() {
    State& state = Run();
    // At 60 frames a second, asking every frame reaches the SDK about once in 12 frames (0.2 s ×
    // 60); the other calls return the stored answer.
    if (state.needCheckReward) {
        state.hasReward = Sdk().HasReward();
        state.needCheckReward = false;
    }
    return state.hasReward;
}

bool HasInterstitialVideo() {
    return Sdk().HasInterstitial();
}

void ShowReward(const std::string& placement, std::function<void()> onReceived, AdsFailDelegate onFail,
                std::function<void()> onHidden) {
    // The caller may have muted sound or stopped time for the ad, so both are restored although
    // the request is refused and its callbacks are dropped.
    if (!IsInitialized()) return Defer();
    // There is one slot: a request made while another is pending replaces it, and the earlier
    // callbacks never run.
    Run().request = {std::move(onReceived), std::move(onFail), std::move(onHidden)};
    InterReward() ? ShowInterstitialForReward(placement) : ShowRewardedVideo(placement);
}

void RewardReceived() {
    RewardRequest& request = Run().request;
    // A granted request can no longer fail, so onFail goes first. onHidden stays for the close
    // that follows a rewarded video. A second call finds onReceived empty and only raises the
    // event.
    request.onFail = nullptr;
    if (const auto onReceived = std::exchange(request.onReceived, nullptr)) onReceived();
    Raise().rewardReceived();
}

void ShowInterstitial(const std::string& placement) {
    if (!IsInitialized()) return;
    Sdk().ShowInterstitial();
    Raise().interstitialShowRequested(placement);
    // Counts requests made after initialization, whether or not the SDK had an ad ready. The new
    // count is saved before listeners hear of it.
    int& count = Run().interstitialShowedCount;
    count = SaturatingAdd(count, 1);
    Preferences::SetInt(INTERSTITIAL_PREFS_KEY, count);
    OnInterShowedCountChange()(count);
}

void ShowInterstitialWindow(const std::string& placement) {
    ShowInterstitial(placement);
}

void ShowBanner(const std::string& placement) {
    if (!IsInitialized()) return;
    Sdk().ShowBanner();
    Raise().bannerShowRequested(placement);
}

void HideBanner() {
    // Unlike ShowBanner this does not look at IsInitialized, but Sdk() still requires that Init
    // has been called.
    Sdk().HideBanner();
}

// clang-format off
Event<>& OnRewardReceived() { return Run().events->rewardReceived; }
Event<>& OnRewardShow() { return Run().events->rewardShow; }
PlacementEvent& OnRewardShowRequested() { return Run().events->rewardShowRequested; }
FailEvent& OnRewardFailed() { return Run().events->rewardFailed; }
FailEvent& OnRewardDisplayFailed() { return Run().events->rewardDisplayFailed; }
Event<>& OnRewardHidden() { return Run().events->rewardHidden; }
Event<>& OnRewardClick() { return Run().events->rewardClick; }
Event<>& OnInterShowed() { return Run().events->interShowed; }
Event<int>& OnInterShowedCountChange() { return Run().interShowedCountChange; }
PlacementEvent& OnInterstitialShowRequested() { return Run().events->interstitialShowRequested; }
FailEvent& OnInterstitialFailed() { return Run().events->interstitialFailed; }
FailEvent& OnInterstitialDisplayFailed() { return Run().events->interstitialDisplayFailed; }
Event<>& OnInterstitialClosed() { return Run().events->interstitialClosed; }
PlacementEvent& OnBannerShowRequested() { return Run().events->bannerShowRequested; }
Event<const AdsShowEventArgs&>& OnBannerLoaded() { return Run().events->bannerLoaded; }
FailEvent& OnBannerLoadFailed() { return Run().events->bannerLoadFailed; }
// clang-format on

}  // namespace Ads
