/*
 * Shows the clock and the tier progress of a running challenge by asking the mode for its values
 * in Update. The base window owns the link to the mode: OnShow stores it and connects the cheer,
 * OnHidden disconnects it but keeps the mode, so ShowAgain can return to the same run. The derived
 * windows call the base methods first and then add their own progress display.
 */
#include "ui/challenges/ChallengeRunWindows.h"

#include <fmt/format.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "foundation/extensions/FloatExtension.h"
#include "progression/challenges/BaseChallengeMode.h"

void ChallengeProgressSection::Describe(Fields& fields) {
    fields("images", _images);
}

void ChallengeProgressSection::SetTarget(BaseChallengeMode* target) {
    _target = target;
    // The parent is switched, not the fill image alone, so a bar beyond the challenge's tier count
    // vanishes together with its frame.
    for (int i = 0; i < std::ssize(_images); ++i) _images[i]->Object()->Parent()->SetActive(i < target->TierCount());
}

void ChallengeProgressSection::Update() {
    // Past the last bar nothing is redrawn, so the bars keep their last fill.
    if (!_target || _target->TierNumber() >= std::ssize(_images)) return;
    const int tier = _target->TierNumber();
    // Tiers count from 0. With three bars, tier 1 and progress 0.4 the fills are 1, 0.4 and 0.
    for (int i = 0; i < std::ssize(_images); ++i)
        _images[i]->SetFillAmount(i == tier ? _target->TierProgress() : i < tier ? 1.f : 0.f);
}

void ChallengeRunWindow::Describe(Fields& fields) {
    fields("timer", _timer)("completeTierFeedback", _completeTierFeedback);
}

void ChallengeRunWindow::OnShow(BaseChallengeMode* mode) {
    _target = mode;
    _target->OnCompleteTier.Connect(this, &ChallengeRunWindow::PlayFeedbacks);
}

// A finished run is not shown again. Show leads back to OnShow, which connects the signal that
// OnHidden had dropped.
void ChallengeRunWindow::ShowAgain() {
    if (_target && _target->IsActive()) Show(_target);
}

void ChallengeRunWindow::OnHidden() {
    if (_target) _target->OnCompleteTier.Disconnect(this);
}

void ChallengeRunWindow::PlayFeedbacks() {
    _completeTierFeedback->Play();
}

void ChallengeRunWindow::Update() {
    if (_target) _timer->SetText(FloatExtension::Fixed(_target->TimeRemaining(), 1));
}

void ChallengeProgressWindow::Describe(Fields& fields) {
    // Without the base call the timer and the feedback would stay unbound, and the base Update
    // writes to the timer.
    ChallengeRunWindow::Describe(fields);
    fields("fill", _fill)("progress", _progress)("challengeName", _challengeName);
}

void ChallengeProgressWindow::Update() {
    ChallengeRunWindow::Update();
    if (!_target) return;
    const std::string goal = FloatExtension::Format(static_cast<float>(_target->GetTierTargetValue()));
    // The tier number starts at 0 and the player's count at 1, so the first of three tiers reads
    // 1/3.
    _challengeName->SetParameter("WAVE_NUMBER", fmt::format("{}/{}", _target->TierNumber() + 1, _target->TierCount()));
    _progress->SetText(fmt::format("{}/{}", _target->CurrentValue(), goal));
    _fill->SetFillAmount(_target->TierProgress());
}

void ChallengeWithBossTimerWindow::Describe(Fields& fields) {
    ChallengeRunWindow::Describe(fields);
    fields("progressSection", _progressSection);
}

void ChallengeWithBossTimerWindow::OnShow(BaseChallengeMode* mode) {
    ChallengeRunWindow::OnShow(mode);
    _progressSection->SetTarget(mode);
}
