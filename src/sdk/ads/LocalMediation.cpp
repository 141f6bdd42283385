/*
 * Runs house ads through the mediation's events. A slot for each full-screen format goes from
 * loading to loaded to shown; Present then plays the ad over several frames and starts the next
 * load when it ends. Load and Show answer through CallLater or the Present routine. Both slots
 * share _isShowing, so one full-screen ad is up at a time, while the banner has flags of its own.
 */
#include "sdk/ads/LocalMediation.h"

#include "engine/platform/Time.h"
#include "sdk/CallLater.h"
#include "sdk/ads/HouseAds.h"

namespace {

constexpr const char* CALLBACK = "ad callback";
constexpr float VIDEO_SECONDS = 5;
constexpr float INTERSTITIAL_SECONDS = 3;
constexpr float INTERSTITIAL_CLOSABLE_AFTER = 1;

std::optional<AdError> FaultOf(const std::map<AdFormat, AdError>& faults, AdFormat format) {
    const auto fault = faults.find(format);
    return fault == faults.end() ? std::nullopt : std::optional(fault->second);
}

ImpressionData HouseImpression(AdFormat format) {
    switch (format) {
        case AdFormat::REWARDED_VIDEO: return {"house_video", "house", "rewarded video", 0.02};
        case AdFormat::INTERSTITIAL: return {"house_card", "house", "fullscreen", 0.01};
        case AdFormat::BANNER: break;
    }
    return {"house_banner", "house", "banner", 0.0005};
}

}  // namespace

void LocalMediation::Init(const std::string&, const std::vector<AdFormat>&) {
    // The flag is set even when faults.init stops the start, so a later Init does nothing either.
    if (std::exchange(_isStarted, true)) return;
    CallLater(this, [this] {
        if (faults.init) return;
        OnInitialized.RaiseGuarded(CALLBACK);
        Load(_rewarded);
        Load(_interstitial);
    });
}

void LocalMediation::SetNetworkData(const std::string& network, const NetworkData& data) {
    _bidders[data.format] = network;
}

void LocalMediation::Load(Slot& slot) {
    // A second call during a load is dropped, and one answer serves both.
    if (std::exchange(slot.isLoading, true)) return;
    CallLater(this, [this, &slot] {
        slot.isLoading = false;
        const std::optional<AdError> error = FaultOf(faults.load, slot.format);
        slot.isLoaded = !error;
        error ? slot.events.OnLoadFailed.RaiseGuarded(CALLBACK, *error) : slot.events.OnReady.RaiseGuarded(CALLBACK);
    });
}

void LocalMediation::Show(Slot& slot, const std::string& placement) {
    std::optional<AdError> error = FaultOf(faults.show, slot.format);
    // Later checks overrule earlier ones: while a video plays, its slot is unloaded too, yet
    // another request for it gets code 2, not 1.
    if (!slot.isLoaded) error = AdError{1, "No ad is loaded"};
    if (_isShowing) error = AdError{2, "Another ad is on screen"};
    if (error) return CallLater(this, [&slot, error] { slot.events.OnShowFailed.RaiseGuarded(CALLBACK, *error); });

    slot.isLoaded = false;
    _isShowing = true;
    StartRoutine(this, Present(slot, placement));
}

// The placement is taken by value because the routine outlives the call that passed it by
// reference.
Routine LocalMediation::Present(Slot& slot, std::string placement) {
    co_await NextFrame();
    slot.events.OnOpened.RaiseGuarded(CALLBACK);
    ReportImpression(slot.format);

    View().OpenCard(slot.format == AdFormat::REWARDED_VIDEO);
    const bool hasEnded = co_await Watch(slot.format);
    View().CloseCard();
    if (hasEnded && slot.format == AdFormat::REWARDED_VIDEO) {
        Rewarded.OnRewarded.RaiseGuarded(CALLBACK, placement);
        Rewarded.OnVideoEnded.RaiseGuarded(CALLBACK);
    }
    // The flag is cleared before OnClosed, so a handler can show the other format at once if that
    // is loaded.
    _isShowing = false;
    Load(slot);
    slot.events.OnClosed.RaiseGuarded(CALLBACK);
}

Task<bool> LocalMediation::Watch(AdFormat format) {
    const bool isVideo = format == AdFormat::REWARDED_VIDEO;
    const float duration = isVideo ? VIDEO_SECONDS : INTERSTITIAL_SECONDS;
    // Frames are added up so that time spent minimised is not time spent watching.
    for (float shown = 0; shown < duration; shown += Time::UnscaledDelta()) {
        const bool canDismiss = isVideo || shown >= INTERSTITIAL_CLOSABLE_AFTER;
        View().UpdateCard(shown, duration, canDismiss);
        // Cleared before each wait, so a press counts only if it comes after the cross was
        // offered. A press in the video's last frame still returns false, and so earns no reward.
        _isDismissed = false;
        co_await NextFrame();
        if (canDismiss && _isDismissed) co_return false;
    }
    co_return true;
}

void LocalMediation::LoadBanner(BannerSize, BannerPosition) {
    CallLater(this, [this] {
        if (const auto error = FaultOf(faults.load, AdFormat::BANNER)) {
            return OnBannerLoadFailed.RaiseGuarded(CALLBACK, *error);
        }
        // Set first, since IsBannerVisible reads it. A HideBanner from before the load still
        // holds.
        _isBannerLoaded = true;
        View().SetBannerVisible(IsBannerVisible());
        OnBannerLoaded.RaiseGuarded(CALLBACK);
        ReportImpression(AdFormat::BANNER);
    });
}

void LocalMediation::SetBannerHidden(bool hidden) {
    _isBannerHidden = hidden;
    View().SetBannerVisible(IsBannerVisible());
}

HouseAds& LocalMediation::View() {
    if (!_view) {
        _view = HouseAds::Create();
        _view->OnDismiss.Connect(this, &LocalMediation::Dismiss);
    }
    return *_view;
}

void LocalMediation::ReportImpression(AdFormat format) {
    ImpressionData impression = HouseImpression(format);
    // The bidder is taken out of the map, so a bid names one impression: the next one without a
    // new bid reports "house" again.
    if (auto bidder = _bidders.extract(format)) impression.adNetwork = bidder.mapped();
    OnImpression.RaiseGuarded(CALLBACK, impression);
}
