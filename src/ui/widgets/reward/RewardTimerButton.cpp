/*
 * Runs the countdown of the multiplier. Begin resets the power and hides the timer, OnRewardLoaded
 * starts the CountDown routine, and a click stops it, so that Power() keeps the value reached.
 */
#include "ui/widgets/reward/RewardTimerButton.h"

#include <fmt/core.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

namespace {
constexpr float HEAD_START = 0.33f;
constexpr float STEP_TIME = 1;
}  // namespace

void RewardTimerButton::Describe(Fields& fields) {
    RewardButton::Describe(fields);
    fields("timer", _timer)("power", _power)("timerLoadColour", _timerLoadColour);
    fields("maximumPower", _maximumPower)("minimumPower", _minimumPower);
}

void RewardTimerButton::Init() {
    // Remembers the label's own colour, because ShowPower paints over it and CountDown puts it
    // back at the end.
    _textColour = _power->GetColor();
}

void RewardTimerButton::Begin() {
    RewardButton::Begin();
    // Stopped before the reset, or a countdown left from the last offer would go on lowering the
    // new power.
    _countdown.Stop();
    _currentPower = _maximumPower;
    // Keeps the minimum between 1 and the maximum: 0 becomes 1, and 7 with a maximum of 5 becomes
    // 5, which leaves nothing to count down.
    _minimumPower = _minimumPower <= 0 ? 1 : std::min(_minimumPower, _maximumPower);
    _timer->SetFillAmount(0);
    SetTimerShown(false);
}

void RewardTimerButton::OnRewardLoaded() {
    if (Object()->IsActiveInHierarchy()) _countdown = StartRoutine(CountDown());
}

Routine RewardTimerButton::CountDown() {
    ShowPower(_timerLoadColour);
    SetTimerShown(true);
    co_await Seconds(HEAD_START);
    // From 5 down to 2 this makes three steps of a second each, so the minimum is reached about
    // 3.33 seconds after the start.
    for (; _currentPower > _minimumPower; --_currentPower) {
        ShowPower(_timerLoadColour);
        for (float elapsed = 0; elapsed < STEP_TIME; elapsed += Time::Delta()) {
            _timer->SetFillAmount(elapsed / STEP_TIME);
            co_await NextFrame();
        }
        _timer->SetFillAmount(0);
    }
    ShowPower(_textColour);
}

void RewardTimerButton::ShowPower(Color colour) {
    _power->SetText(fmt::format("x{}", _currentPower));
    _power->SetColor(colour);
    _timer->SetColor(colour);
}

void RewardTimerButton::SetTimerShown(bool isShown) {
    _timer->Object()->SetActive(isShown);
    _power->Object()->SetActive(isShown);
}
