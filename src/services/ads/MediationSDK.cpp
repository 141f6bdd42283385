/*
 * Drives the mediation SDK and translates its events into those of IAdsSDK. Init connects to the
 * mediation's start-up event, and once that fires each format subscribes to its own events and
 * asks for its first ad. Banners and interstitials load through LoadAfterBid, while rewarded
 * videos load directly. For the two full-screen formats, a close or failed show loads the next ad
 * at once, and a failed load goes through RetryLoadAds.
 */
#include "services/ads/MediationSDK.h"

#include "core/settings/Settings.h"
#include "engine/platform/EngineLog.h"
#include "foundation/log/Log.h"
#include "sdk/Sdks.h"
#include "sdk/social/Social.h"

namespace {

constexpr int BANNER_WIDTH = 320;
constexpr int BANNER_HEIGHT = 50;
constexpr double RETRY_BASE_SECONDS = 0.1;
constexpr int MAX_RETRY_DOUBLINGS = 6;

// The load goes ahead whatever the answer: with the bid if there is one.
void LoadAfterBid(BidRequest request, std::string_view what, void (*load)()) {
    // The format and slot key are copied because the request itself is moved into Send below.
    // `load` is a plain function pointer, so a late answer does not depend on this object. `what`
    // is only a view and must outlive the answer, as the string literals passed here do.
    request.onSuccess = [what, load, format = request.format, slotKey = request.slotKey](const BidResponse& response) {
        const IPreBid& preBid = Sdks::PreBid();
        // The bid has to be handed to the mediation before load(), or this load would start
        // without it.
        Sdks::Mediation().SetNetworkData(preBid.NetworkName(), preBid.ToNetworkData(format, slotKey, response));
        load();
        EngineLog::Info(fmt::format("Pre-bid {} load success", what));
    };
    request.onFailure = [what, load](const std::string& message) {
        load();
        EngineLog::Info(fmt::format("Pre-bid {} load failed with error: {}", what, message));
    };
    Sdks::PreBid().Send(std::move(request));
}

}  // namespace

void MediationSDK::Init(const AdvertisingData& data, std::function<void()> callback) {
    // Stored first, since the handlers connected later read their ad unit names from it.
    _keysForMediation = data;
    // Connected before the mediation's Init below, so that the event cannot fire unheard.
    Sdks::Mediation().OnInitialized.Connect(this, [this, callback = std::move(callback)] {
        Sdks::SocialAds().SetDataProcessingOptions({});
        Sdks::SocialAds().EnableAdTracking();
        InitializeBannerAds();
        InitializeRewardedAds();
        InitializeInterstitialAds();
        if (callback) callback();
    });
    // Comes before the mediation starts, because its start-up handler sends the first banner bid
    // straight away.
    Sdks::PreBid().Initialize(Settings::PREBID_APP_ID());
    Sdks::Mediation().Init(data.MediationKey(), {AdFormat::REWARDED_VIDEO, AdFormat::INTERSTITIAL, AdFormat::BANNER});
}

void MediationSDK::InitializeBannerAds() {
    EngineLog::Warning("[Ostrel] Mediation Banner Loading");
    Sdks::Mediation().OnBannerLoaded.Connect(this, [this] {
        EngineLog::Warning("[Ostrel] Mediation Banner Loaded");
        OnBannerLoaded({_keysForMediation.BannerUnit()});
    });
    // A failed banner load is only reported; no retry is scheduled here.
    Sdks::Mediation().OnBannerLoadFailed.Connect(this, [this](const AdError& error) {
        EngineLog::Warning("[Ostrel] Mediation Banner Failed to load");
        OnBannerLoadFailed(Failure(_keysForMediation.BannerUnit(), error));
    });
    LoadAfterBid({AdFormat::BANNER, Settings::PREBID_BANNER_KEY(), BANNER_WIDTH, BANNER_HEIGHT}, "banner",
                 [] { Sdks::Mediation().LoadBanner(BannerSize::BANNER, BannerPosition::BOTTOM); });
}

void MediationSDK::InitializeRewardedAds() {
    IAdMediation::RewardedEvents& video = Sdks::Mediation().Rewarded;
    video.OnReady.Connect(this, [this] { _rewardRetryAttempt = 0; });
    video.OnLoadFailed.Connect(this, [this](const AdError& error) {
        // The counter is raised before it is passed, so the first failure arrives as attempt 1.
        // OnReady sets it back to 0, and the next run of failures starts with the short wait
        // again.
        StartRoutine(this, RetryLoadAds(&MediationSDK::LoadReward, ++_rewardRetryAttempt));
        OnRewardFailed(Failure(_keysForMediation.RewardUnit(), error));
    });
    video.OnShowFailed.Connect(this, [this](const AdError& error) {
        // The next ad is requested before listeners are told, so whatever they do in response
        // cannot hold up the reload. The close handler keeps the same order.
        LoadReward();
        OnRewardDisplayFailed(Failure(_keysForMediation.RewardUnit(), error));
    });
    video.OnClicked.Connect(this, [this] { OnRewardClick(); });
    video.OnClosed.Connect(this, [this] {
        LoadReward();
        OnRewardHidden();
    });
    video.OnRewarded.Connect(this, [this] { OnRewardReceived(); });
    video.OnVideoEnded.Connect(this, [this] { OnRewardShow({_keysForMediation.RewardUnit()}); });
    LoadReward();
}

void MediationSDK::InitializeInterstitialAds() {
    IAdMediation::FullScreenEvents& ad = Sdks::Mediation().Interstitial;
    ad.OnReady.Connect(this, [this] { _interRetryAttempt = 0; });
    ad.OnLoadFailed.Connect(this, [this](const AdError& error) {
        // Interstitials have a counter of their own, so trouble with one format does not slow the
        // retries of the other. Each retry asks for a new bid, as it goes through
        // LoadInterstitial.
        StartRoutine(this, RetryLoadAds(&MediationSDK::LoadInterstitial, ++_interRetryAttempt));
        OnInterstitialFailed(Failure(_keysForMediation.InterstitialUnit(), error));
    });
    ad.OnShowFailed.Connect(this, [this](const AdError& error) {
        LoadInterstitial();
        OnInterstitialDisplayFailed(Failure(_keysForMediation.InterstitialUnit(), error));
    });
    ad.OnClosed.Connect(this, [this] {
        LoadInterstitial();
        OnInterstitialClosed();
    });
    ad.OnOpened.Connect(this, [this] { OnInterstitialShow({_keysForMediation.InterstitialUnit()}); });
    LoadInterstitial();
}

void MediationSDK::ShowBanner() {
    Sdks::Mediation().DisplayBanner();
    EngineLog::Info("[Ostrel] Mediation Banner Showed");
}

void MediationSDK::HideBanner() {
    Sdks::Mediation().HideBanner();
}

void MediationSDK::LoadReward() {
    Sdks::Mediation().LoadRewardedVideo();
}

bool MediationSDK::HasReward() const {
    return Sdks::Mediation().IsRewardedVideoAvailable();
}

void MediationSDK::ShowReward() {
    // With no ad available nothing is shown and no event is raised from here, so a caller that
    // needs an answer must check HasReward first.
    if (HasReward()) Sdks::Mediation().ShowRewardedVideo(_keysForMediation.RewardUnit());
    Log::Info("[Tal.Vessa] Mediation.ShowReward");
}

void MediationSDK::LoadInterstitial() {
    LoadAfterBid({AdFormat::INTERSTITIAL, Settings::PREBID_INTER_KEY()}, "interstitial",
                 [] { Sdks::Mediation().LoadInterstitial(); });
}

bool MediationSDK::HasInterstitial() const {
    return Sdks::Mediation().IsInterstitialReady();
}

void MediationSDK::ShowInterstitial() {
    if (HasInterstitial()) Sdks::Mediation().ShowInterstitial(_keysForMediation.InterstitialUnit());
    Log::Info("[Tal.Vessa] Mediation.ShowInterstitial");
}

Routine MediationSDK::RetryLoadAds(Load load, int attempt) {
    // Attempt 1 waits 0.1 × 2 = 0.2 s, attempt 2 waits 0.4 s, and attempt 6 and later wait 0.1 ×
    // 64 = 6.4 s. The cap also keeps the shift within the range of int however long the failures
    // go on.
    co_await Seconds(RETRY_BASE_SECONDS * (1 << std::min(attempt, MAX_RETRY_DOUBLINGS)));
    (this->*load)();
}

// The unit comes from the caller, as AdError is read only for its code and description; the
// numeric code becomes text.
AdsFailEventArgs MediationSDK::Failure(const std::string& unit, const AdError& error) const {
    return {unit, std::to_string(error.code), error.description, PlatformName()};
}
