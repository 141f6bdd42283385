/*
 * Takes the machine from its drop through shooting to its explosion. MachineFarmPoint passes show
 * and death on to MachineBossView, whose routines time the animator, guns and effects. The moment
 * of impact comes from the clip instead: the catcher strips the event's prefix and OnEventFired
 * plays the landing.
 */
#include "battle/bosses/machine/MachineFarmPoint.h"

#include "battle/bosses/machine/MachineBossGuns.h"
#include "battle/level/Level.h"
#include "battle/target/FarmInfo.h"
#include "core/G.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/effects/ParticleSystem.h"

void MachineBossAnimatorEventCatcher::OnMessage(std::string_view message) {
    constexpr std::string_view PREFIX = "NewEvent ";
    // "NewEvent Dropped" goes out as "Dropped". The text is a view into the message, so a handler
    // that keeps it must copy it.
    if (message.starts_with(PREFIX)) OnEventFired(message.substr(PREFIX.size()));
}

void MachineBossView::Describe(Fields& fields) {
    fields("explosionFX", _explosionFX)("fallTrailFX", _fallTrailFX)("fallFX", _fallFX)("dropFeedback", _dropFeedback);
}

void MachineBossView::Awake() {
    _animator = GetComponentInChildren<Animator>();
    GetComponentInChildren<MachineBossAnimatorEventCatcher>()->OnEventFired.Connect(this,
                                                                                    &MachineBossView::OnEventFired);
    SetGunsActivated(false);
}

void MachineBossView::SetGunsActivated(bool on) {
    // Guns on inactive objects are included, so that they are in the right state when their
    // objects are shown.
    for (auto* gun : GetComponentsInChildren<MachineBossGun>(Inactive::Include)) gun->SetEnabled(on);
    for (auto* gun : GetComponentsInChildren<MachineBossLazerGun>(Inactive::Include)) gun->SetEnabled(on);
}

void MachineBossView::StartShooting() {
    SetGunsActivated(true);
    _animator->SetBool("Enabled", true);
}

void MachineBossView::OnEventFired(std::string_view name) {
    if (name != "Dropped") return;
    _fallTrailFX->Stop();
    _fallFX->Play();
    _dropFeedback->Play();
    // The check lets the model drop where there is no level.
    if (G::GetLevel()) G::GetLevel()->EnableFault();
}

Routine MachineBossView::Dropping() {
    _animator->SetTrigger("Drop");
    _fallTrailFX->Play();
    // These waits are fixed and do not follow the clip: the guns start 3 seconds after the drop
    // begins and the view hears of the finish at 4. A clip of another length needs new values.
    co_await Seconds(3);
    StartShooting();
    co_await Seconds(1);
    if (auto* view = GetComponentInParent<BaseFarmPointView>()) view->OnAnimationFinish();
}

Routine MachineBossView::Exploding() {
    // The guns go quiet first, so that none starts a shot while the machine blows up.
    SetGunsActivated(false);
    _animator->SetBool("Enabled", false);
    _animator->SetTrigger("Explode");
    // The model vanishes after 1 second, which is inside the 1.2 seconds that DeathDelay returns.
    co_await Seconds(1);
    _animator->Object()->SetActive(false);
    _explosionFX->Play();
}

void MachineFarmPoint::Describe(Fields& fields) {
    BaseFarmPointView::Describe(fields);
    fields("clickFeedback", _clickFeedback)("dieFeedback", _dieFeedback);
}

void MachineFarmPoint::OnShow(bool needPlayAnimation) {
    if (needPlayAnimation) return _machineBoss->Drop();
    // A dropped machine enables the fault on its "Dropped" event; one shown standing has no such
    // event to wait for.
    G::GetLevel()->EnableFault();
    _machineBoss->StartShooting();
}

bool MachineFarmPoint::TryPlayEffects(const ResultFarmInfo& farmInfo) {
    const float intensity = farmInfo.SendInfo.FeedbackIntensity;
    if (intensity == 0) return false;
    if (_clickFeedback) _clickFeedback->Play(Object()->Position(), intensity);
    return true;
}

void MachineFarmPoint::OnDied() {
    _machineBoss->Explode();
    _dieFeedback->Play();
}
