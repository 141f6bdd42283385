/*
 * Waits for an ad, shows it on a click and reports whether the reward was earned. Begin starts the
 * wait, during which the button cannot be pressed. A click stops game time, and the outcome
 * returns through Answer.
 */
#include "ui/widgets/reward/RewardButton.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "services/ads/Ads.h"

void RewardButton::Describe(Fields& fields) {
    fields("button", _button)("takeMessage", _takeMessage)("loadingMessage", _loadingMessage);
    fields("statusIcon", _statusIcon)("loadingSprite", _loadingSprite)("readySprite", _readySprite);
}

void RewardButton::Awake() {
    _button->OnClick.Connect(this, &RewardButton::ClickHandler);
    Init();
}

void RewardButton::Begin() {
    // Ends an earlier wait, so that two routines do not drive the same button.
    _beginRoutine.Stop();
    _isBegin = true;
    // Not one of the component's own routines: the wait goes on while the button is switched off.
    _beginRoutine = ::StartRoutine(this, WaitForAd());
}

Routine RewardButton::WaitForAd() {
    _takeMessage->SetActive(false);
    _loadingMessage->SetActive(true);
    _button->Object()->SetActive(true);
    for (bool isReady = false; !isReady;) {
        isReady = Ads::InterReward() ? Ads::HasInterstitialVideo() : Ads::HasRewardVideo();
        _button->SetInteractable(isReady);
        _statusIcon->SetSprite(isReady ? _readySprite : _loadingSprite);
        // This wait also follows the successful check, so the button can be pressed one frame
        // before the messages change.
        co_await NextFrame();
    }
    _takeMessage->SetActive(true);
    _loadingMessage->SetActive(false);
    _isBegin = false;
    OnRewardLoaded();
}

void RewardButton::ClickHandler() {
    // The button may be gone when the ad ends, so the time scale is restored before the reference
    // is tested.
    const auto finish = [self = Ref<RewardButton>(this)](bool isRewarded) {
        Time::SetScale(1);
        if (self) self->Answer(isRewarded);
    };
    Time::SetScale(0);
    // The last callback only lets time run again and gives no answer.
    Ads::ShowReward(
        _placement, [finish] { finish(true); }, [finish](const AdsFailEventArgs&) { finish(false); },
        [] { Time::SetScale(1); });
}

void RewardButton::Answer(bool isRewarded) {
    if (isRewarded) {
        // After a reward the button stays hidden until the next Begin, while a failure leaves it
        // on the screen.
        _button->Object()->SetActive(false);
        OnClickHandler();
    }
    // A copy, since the handler may set another.
    if (const auto callback = _rewardCallback) callback(isRewarded);
}
