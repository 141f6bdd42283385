/*
 * Brings a reward button and a skip button together into one answer for the window. Awake sends
 * both handlers through Answer, which passes the result to the callback. Begin starts the reward
 * button and a countdown that Update carries on until the skip button appears.
 */
#include "ui/widgets/reward/BaseRewardSection.h"

#include "ui/widgets/reward/RewardButton.h"
#include "ui/widgets/reward/SkipButton.h"

void BaseRewardSection::Describe(Fields& fields) {
    fields("delayForShowingSkipButton", _delayForShowingSkipButton)("skipButton", _skipButton);
}

void BaseRewardSection::Awake() {
    _skipButton->SetHandler([this] { Answer(EnumRewardResult::SKIP); });
    GetRewardButton()->SetHandler(
        [this](bool isRewarded) { Answer(isRewarded ? EnumRewardResult::NEED_REWARD : EnumRewardResult::FAIL); });
}

void BaseRewardSection::SetPlacement(std::string placement) {
    GetRewardButton()->SetPlacement(std::move(placement));
}

void BaseRewardSection::Begin() {
    GetRewardButton()->Begin();
    // Calling Begin again starts the delay over.
    _timer.Reset(_delayForShowingSkipButton);
    _currentWorkState = WorkState::WORKING;
    _skipButton->HideView();
}

void BaseRewardSection::Update() {
    // The state falls back to NONE once the button is shown, so the countdown shows it once for
    // each Begin.
    if (_currentWorkState != WorkState::WORKING) return;
    _timer.Tick(Time::Delta());
    if (!_timer.IsCompleted()) return;
    _skipButton->ShowView();
    _currentWorkState = WorkState::NONE;
}

void BaseRewardSection::ShowRewardButton(bool shown) {
    GetRewardButton()->Object()->SetActive(shown);
}

void BaseRewardSection::ShowSkipButtonImmediately() {
    _skipButton->ShowView();
}

Routine BaseRewardSection::ShowSkipButtonAfterTimeRoutine() {
    _skipButton->HideView();
    co_await Seconds(_delayForShowingSkipButton);
    _skipButton->ShowView();
}

void BaseRewardSection::Answer(EnumRewardResult result) {
    // Calling a copy lets the handler set another callback without destroying the function that is
    // running. With no callback set, the answer is dropped.
    if (const RewardResult callback = _resultCallback) callback(result);
}
