/*
 * Carries out the steps that act on objects, effects, animators and the camera. Steps without a
 * target fall back on the cue's object, or on a component found from it. ActivateFeedback and
 * FlashFeedback run on for a time through a tween, and a repeat play kills the earlier one first.
 * Spawned effects, animator changes and camera shakes are not undone by Stop.
 */
#include "engine/feedback/SceneFeedbacks.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"

void ActivateFeedback::Describe(Fields& fields) {
    Feedback::Describe(fields);
    fields("target", _target)("active", _active)("duration", _duration);
}

void ActivateFeedback::Play(const FeedbackCue& cue) {
    cue.Or(_target)->SetActive(_active);
    // Without a duration nothing is noted for switching back, so Stop leaves the object as it is.
    if (_duration <= 0) return;
    _toSwitchBack = cue.Or(_target);
    // A repeat starts the wait again: with a duration of 2, plays at 0 and 1 switch back at 3.
    _timer.Kill();
    _timer = Tweens::Delay(this, _duration, [this] { Stop(); });
}

void ActivateFeedback::Stop() {
    // Both the timer and the player may call this. The exchange empties the reference, so the
    // object is switched back only once.
    if (SceneObject* object = std::exchange(_toSwitchBack, nullptr)) object->SetActive(!_active);
}

void FlashFeedback::Describe(Fields& fields) {
    Feedback::Describe(fields);
    fields("target", _target)("color", _color)("amount", _amount)("duration", _duration);
}

void FlashFeedback::Play(const FeedbackCue& cue) {
    // Comes before `_lit` is refilled, since the old fade's callback works on whatever that list
    // holds.
    _fade.Kill(true);
    const auto renderers = cue.Or(_target)->GetComponentsInChildren<MeshRenderer>();
    _lit.assign(renderers.begin(), renderers.end());
    // Clamped, so an amount of 0.5 at intensity 3 starts from 1 and not from 1.5.
    _fade = Tweens::Value(this, Clamp01(_amount * cue.intensity), 0, _duration, [this](float amount) { Show(amount); });
}

void FlashFeedback::Stop() {
    Show(0);
}

void FlashFeedback::Show(float amount) const {
    for (MeshRenderer* renderer : _lit)
        if (renderer) renderer->SetFlash(_color, amount);
}

void ParticlesFeedback::Describe(Fields& fields) {
    Feedback::Describe(fields);
    fields("target", _target)("stop", _stop)("atPosition", _atPosition);
}

void ParticlesFeedback::Play(const FeedbackCue& cue) {
    // The system found here is kept for later plays and for Stop.
    if (!_target) _target = cue.object->GetComponent<ParticleSystem>();
    if (_stop) return _target->Stop();
    // Moved before it is started, so that the effect begins at the new place.
    if (_atPosition) _target->Object()->SetPosition(cue.position);
    _target->Object()->SetActive(true);
    _target->Play();
}

void ParticlesFeedback::Stop() {
    if (_target) _target->Stop();
}

void SpawnFeedback::Describe(Fields& fields) {
    Feedback::Describe(fields);
    fields("effect", _effect)("offset", _offset)("scale", _scale);
}

void SpawnFeedback::Play(const FeedbackCue& cue) {
    // Placed first, since an effect may play as it wakes.
    SceneObject* place = SceneObject::Create(_effect->Object()->Name());
    place->SetPosition(cue.position + _offset);
    place->SetLocalScale(Vec3(_scale));
    auto* particles = _effect->Object()->Clone(place)->GetComponent<ParticleSystem>();
    // An effect that plays as it wakes is already running and must not be started again.
    if (!particles->IsPlaying()) particles->Play();
    // Tied to the holder and not to this step, so the clean-up does not depend on the player still
    // being there.
    particles->OnStopped.Connect(place, &SceneObject::Destroy);
}

void AnimatorFeedback::Describe(Fields& fields) {
    Feedback::Describe(fields);
    fields("target", _target)("trigger", _trigger)("state", _state);
}

void AnimatorFeedback::Play(const FeedbackCue& cue) {
    // Looks among the parents too, so the player may sit on a part of the animated model.
    if (!_target) _target = cue.object->GetComponentInParent<Animator>();
    if (!_trigger.empty()) _target->SetTrigger(_trigger);
    if (!_state.empty()) _target->Play(_state);
}

void CameraShakeFeedback::Describe(Fields& fields) {
    Feedback::Describe(fields);
    fields("amount", _amount)("duration", _duration);
}

void CameraShakeFeedback::Play(const FeedbackCue& cue) {
    if (Camera* camera = Camera::Main()) camera->Shake(_amount * cue.intensity, _duration);
}
