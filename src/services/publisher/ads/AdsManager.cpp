/*
 * Runs banner, rewarded and interstitial ads over the mediation SDK. Start initializes the
 * mediation, and its OnInitialized event sets the ready flag, loads the banner and connects the
 * handlers. From then on interstitials keep themselves supplied: closing one or failing to show it
 * loads the next, and a failed load is retried after a growing wait. The show methods are for the
 * game to call, and a reward comes back through the stored callback.
 */
#include "services/publisher/ads/AdsManager.h"

#include <algorithm>

#include "engine/platform/RunScoped.h"
#include "engine/scene/Scenes.h"
#include "sdk/Sdks.h"
#include "sdk/ads/IAdMediation.h"

namespace {

// Caps the wait between load attempts at 1 << 6, which is 64 seconds.
constexpr int MAX_RETRY_EXPONENT = 6;

struct Shared {
    Ref<AdsManager> instance;
};

// Searches the trees under the active top objects. The manager that asks is normally counted too,
// so its caller compares with 1 and not with 0.
size_t CountManagers() {
    size_t count = 0;
    for (const SceneObject* top : Scenes::TopObjects())
        if (top->IsActiveSelf()) count += top->GetComponentsInChildren<AdsManager>().size();
    return count;
}

}  // namespace

AdsManager* AdsManager::Instance() {
    return RunScoped<Shared>().instance;
}

void AdsManager::Awake() {
    RunScoped<Shared>().instance = this;
}

void AdsManager::Start() {
    if (CountManagers() > 1) Object()->Destroy();
    IAdMediation& mediation = Sdks::Mediation();
    mediation.Init(AppKey(), {});
    mediation.ShouldTrackNetworkState(true);
    mediation.OnInitialized.Connect(this, &AdsManager::OnInitialized);
    Object()->KeepAcrossScenes();
}

void AdsManager::OnApplicationPause(bool isPaused) {
    Sdks::Mediation().OnApplicationPause(isPaused);
}

void AdsManager::OnInitialized() {
    // The instance may have been a duplicate that is gone by now.
    (Instance() ? Instance() : this)->_adsInit = true;
    // The flag has to be set before this call, because the banner step tests it and loads nothing
    // without it.
    InitializeBannerAds();
    InitializeRewardedAds();
    InitializeInterstitialAds();
}

void AdsManager::InitializeBannerAds() {
    if (_adsInit) Sdks::Mediation().LoadBanner(BannerSize::SMART, BannerPosition::BOTTOM);
}

void AdsManager::InitializeRewardedAds() {
    Sdks::Mediation().Rewarded.OnRewarded.Connect(this, [this] {
        // A copy, as the callback may ask for the next video.
        if (const std::function<void()> reward = _rewardDelegate) reward();
    });
}

void AdsManager::InitializeInterstitialAds() {
    IAdMediation::FullScreenEvents& events = Sdks::Mediation().Interstitial;
    // Only an opened interstitial resets the count. A load that succeeds does not, so the waits go
    // on growing until an ad has really been shown.
    events.OnOpened.Connect(this, [this] { _interRetryAttempt = 0; });
    events.OnLoadFailed.Connect(this, [this] { OnInterstitialFailedEvent(); });
    events.OnShowFailed.Connect(this, [this] { LoadInterstitial(); });
    events.OnClosed.Connect(this, &AdsManager::LoadInterstitial);
    // The first load comes after the handlers are connected, so its failure already leads to a
    // retry.
    LoadInterstitial();
}

void AdsManager::OnInterstitialFailedEvent() {
    // The count rises before it is used: the first failure waits 2 seconds, the second 4, the
    // third 8, and from the sixth on it stays at 64.
    _interRetryAttempt = std::min(_interRetryAttempt + 1, MAX_RETRY_EXPONENT);
    StartRoutine(LoadInterstitialAfter(float(1 << _interRetryAttempt)));
}

Routine AdsManager::LoadInterstitialAfter(float seconds) {
    co_await Seconds(seconds);
    LoadInterstitial();
}

void AdsManager::LoadInterstitial() {
    Sdks::Mediation().LoadInterstitial();
}

void AdsManager::ShowInter(const std::string& placement) {
    // The flag is tested first, so the mediation is not asked about an ad before it has been
    // initialized.
    if (_adsInit && Sdks::Mediation().IsInterstitialReady()) Sdks::Mediation().ShowInterstitial(placement);
}

void AdsManager::ShowRewardVideo(const std::string& placement, std::function<void()> onRewarded) {
    // Stored before the video is shown, so the reward handler finds it. An empty function is
    // allowed, as the handler checks before calling. It stays stored after the reward until the
    // next request replaces it.
    _rewardDelegate = std::move(onRewarded);
    Sdks::Mediation().ShowRewardedVideo(placement);
}

void AdsManager::ShowBanner(const std::string&) {
    Sdks::Mediation().DisplayBanner();
}

void AdsManager::HideBanner() {
    Sdks::Mediation().HideBanner();
}

void AdsManager::RequestAllAds() {
    LoadInterstitial();
    ShowBanner("MainScreen");
}
