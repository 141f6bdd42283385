/*
 * Paces interstitial ads and a cross-promotion window by times that are set remotely. Awake
 * connects the ad break windows and starts listening for remote data, ApplyRequestResult sets the
 * timers and modes, and Update advances the timers once ads are initialised. When the interstitial
 * timer is complete, a break begins either from Update or from the closing of a window, as the
 * remote flag decides. The break shows the ad directly, or opens a window whose hiding shows it.
 */
#include "services/pacing/AdsTimer.h"

#include <fmt/core.h>

#include <limits>

#include "core/save/Save.h"
#include "core/state/DialogEventsData.h"
#include "core/state/GlobalTime.h"
#include "engine/platform/EngineLog.h"
#include "engine/platform/Time.h"
#include "sdk/Sdks.h"
#include "sdk/ads/AudioAds.h"
#include "services/ads/Ads.h"
#include "services/pacing/QuietMoment.h"
#include "ui/bonuses/BonusesWindow.h"
#include "ui/challenges/TicketWindows.h"
#include "ui/framework/UI.h"
#include "ui/hud/CoinsCounterWindow.h"
#include "ui/hud/NewEnvironmentProgressionWindow.h"
#include "ui/market/GameMarketWindow.h"
#include "ui/prompts/AdBreakWindows.h"

namespace {
template <class... Types>
bool IsAnyOf(const Window* window) {
    // A window of a derived type matches too, and null matches nothing.
    return (... || (dynamic_cast<const Types*>(window) != nullptr));
}

double SecondsSinceFirstEntry() {
    return Save::GlobalTime().SpentTime().TotalSeconds();
}

Routine SetAudioSDKGdpr() {
    // The remote data may arrive before the audio SDK is ready, so the consent waits for it.
    co_await Until([] { return Sdks::AudioAds().IsInitialized(); });
    Sdks::AudioAds().SetGdprConsent(true);
}
}  // namespace

std::vector<std::string> AdsTimer::RemoteKeys() const {
    return {"InterStartSec",      "InterDelaySec", "ShowInterAfterCloseWindow", "AudioAdsTimer", "CrossPromoStartShow",
            "CrossPromoDuration", "AdBreakType",   "NeedShowAdBreak",           "RewardInter"};
}

void AdsTimer::Awake() {
    // A first judgement from the initial value of _timeBeforeFirstInter; ApplyRequestResult
    // repeats it with the remote one.
    _needWaitingBeforeInter = IsTooEarly();
    // The ad hangs on the hiding of the window, so it follows however the window came to be
    // hidden.
    const auto showInterstitial = [this](Window*) { ShowInterstitial(); };
    UI::GetOrCreateWindow<AdBreakWindowVariant1>()->OnHide.Connect(this, showInterstitial);
    UI::GetOrCreateWindow<AdBreakWindowVariant2>()->OnHide.Connect(this, showInterstitial);
    ListenRemoteData();
}

void AdsTimer::ApplyRequestResult(const RemoteDataValue& dataValue) {
    // A missing key has no fallback here, so each key read in this method must also be listed in
    // RemoteKeys.
    const auto flag = [&](const char* key) { return dataValue.Results.at(key).BooleanValue(); };
    const auto number = [&](const char* key) { return dataValue.Results.at(key).LongValue(); };

    Ads::SetInterReward(flag("RewardInter"));
    _timeBeforeFirstInter = static_cast<double>(number("InterStartSec"));
    _interstitialTimer.Reset(static_cast<float>(number("InterDelaySec")));
    _crossPromoEnabled = number("CrossPromoStartShow") > 0;
    // Zero or less switches the promotion off, and the timer then keeps its earlier setting.
    if (_crossPromoEnabled) _crossPromoTimer.Reset(static_cast<float>(number("CrossPromoStartShow")));
    _crossPromoDuration = static_cast<float>(number("CrossPromoDuration"));
    // Only -1 turns this off; zero and other values start the routine. The number is not used as a
    // time here.
    if (number("AudioAdsTimer") != -1) StartRoutine(SetAudioSDKGdpr());
    SetAdBreakType(flag("NeedShowAdBreak") ? number("AdBreakType") : 0);
    // Must come after _timeBeforeFirstInter is set, which IsTooEarly reads. With a limit of 120
    // and 50 seconds played this is true, and the waiting routine starts at the end of the method.
    _needWaitingBeforeInter = IsTooEarly();
    _needWaitingForCloseAnyWindow = flag("ShowInterAfterCloseWindow");
    if (_needWaitingForCloseAnyWindow) UI::OnClose().Connect(this, &AdsTimer::TryShowInterAfterCloseWindow);

    EngineLog::Info(fmt::format("Inter timer set to - {0}", number("InterDelaySec")));
    EngineLog::Info(fmt::format("Time before showing first inter - {0}", number("InterStartSec")));
    EngineLog::Info(fmt::format("Need waiting before start inter - {0}", _needWaitingBeforeInter ? "True" : "False"));
    EngineLog::Info(fmt::format("Spent time in game - {0}", SecondsSinceFirstEntry()));
    EngineLog::Info(fmt::format("Cross-promo time to show - {0}", number("CrossPromoStartShow")));
    EngineLog::Info(fmt::format("Cross-promo duration - {0}", _crossPromoDuration));

    if (_needWaitingBeforeInter) StartRoutine(InterWaitingRoutine());
}

void AdsTimer::SetAdBreakType(int64_t type) {
    // 1 selects the button window and 2 the gift window. Any other number means no window,
    // including the 0 passed when NeedShowAdBreak is false.
    _adBreakType = type == 1 ? AdBreak::BUTTON : type == 2 ? AdBreak::GIFT : AdBreak::NONE;
    if (_adBreakType != AdBreak::GIFT) UI::CloseWindow<AdBreakWindowVariant2>();
    if (_adBreakType != AdBreak::BUTTON) UI::CloseWindow<AdBreakWindowVariant1>();
}

bool AdsTimer::IsTooEarly() const {
    return SecondsSinceFirstEntry() < _timeBeforeFirstInter;
}

Routine AdsTimer::InterWaitingRoutine() {
    co_await Until([] { return Save::DialogEvents().IsCompleted(EnumDialogEvent::HIRE); });
    co_await Until([this] { return !IsTooEarly(); });
    // The largest float completes the timer whatever its length, so the first ad does not wait for
    // InterDelaySec on top. This precedes clearing the flag, so Update finds the timer complete.
    _interstitialTimer.Tick(std::numeric_limits<float>::max());
    _needWaitingBeforeInter = false;
}

void AdsTimer::Update() {
    if (!Ads::IsInitialized()) return;
    if (!_crossPromoTimer.IsCompleted()) {
        // Runs even while the first interstitial is held back, because the check for that comes
        // later.
        _crossPromoTimer.Tick(Time::Delta());
    } else if (_crossPromoEnabled && !_crossPromoRoutine.IsRunning()) {
        // The timer stays complete until the routine resets it at its end, so without the check
        // for a running routine each Update would start another.
        _crossPromoRoutine = StartRoutine(ShowCrossPromo());
    }

    if (_needWaitingBeforeInter) return;
    // The call that completes the timer also returns here, so a break begins on a later Update at
    // the earliest.
    if (!_interstitialTimer.IsCompleted()) return _interstitialTimer.Tick(Time::Delta());
    // With the close-window flag set, Update only advances the timer and
    // TryShowInterAfterCloseWindow begins the break.
    if (!_needWaitingForCloseAnyWindow && !QuietMoment::IsChallengeRunning() && Ads::HasInterstitialVideo())
        BeginBreak();
}

void AdsTimer::TryShowInterAfterCloseWindow(Window* closed) {
    // The HUD comes and goes without the player's doing, and one ad break must not start the next.
    if (IsAnyOf<CoinsCounterWindow, TicketsCounterWindow, GameMarketWindow, NewEnvironmentProgressionWindow,
                BonusesWindow, AdBreakWindowVariant1, AdBreakWindowVariant2>(closed))
        return;
    if (_interstitialTimer.IsCompleted()) BeginBreak();
}

void AdsTimer::BeginBreak() {
    // The flag stays set until ShowInterstitial clears it. Until then, further calls from Update
    // or from closing windows do nothing, however long the break window waits to open.
    if (std::exchange(_tryingOpenWindow, true)) return;
    if (_adBreakType == AdBreak::NONE) return ShowInterstitial();
    StartRoutine(ShowAdBreakWindow(_adBreakType));
}

// The type is a copy, so remote data that arrives during the waits does not change which window
// opens.
Routine AdsTimer::ShowAdBreakWindow(AdBreak type) {
    co_await QuietMoment::AfterDialogues();
    co_await Until([] { return !UI::IsTutorialActive(); });
    // Looked at only after the dialogues and the tutorial are over, so a challenge that starts
    // during those waits is still respected.
    if (QuietMoment::IsChallengeRunning()) co_await QuietMoment::AfterChallengeResult();
    if (type == AdBreak::GIFT) {
        UI::ShowWindow<AdBreakWindowVariant2>();
    } else {
        UI::ShowWindow<AdBreakWindowVariant1>();
    }
}

// Called by BeginBreak when no break window is in use, and otherwise by the hiding of either
// window. Clearing the flag here is what allows the next break.
void AdsTimer::ShowInterstitial() {
    Reset();
    _tryingOpenWindow = false;
    Ads::ShowInterstitial(PLACEMENT);
}

Routine AdsTimer::ShowCrossPromo() {
    UI::ShowWindow<CrossPromoPreview>();
    co_await Seconds(_crossPromoDuration);
    UI::HideWindow<CrossPromoPreview>();
    // Restarted only after the window is hidden, so the interval counts from the end of a showing.
    // With a start time of 60 and a duration of 10, showings begin about 70 seconds apart.
    _crossPromoTimer.Reset();
}
