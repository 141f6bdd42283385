/*
 * Builds endless tweens for scale and rotation. StartBreathing makes the sequence that both
 * breathing components share: UiEffectPulse lets it run from Awake, while UIPulsing holds it
 * paused until Play.
 */
#include "ui/widgets/attention/UiEffects.h"

#include "engine/tween/Tweens.h"

void BreathingEffect::Describe(Fields& fields) {
    fields("scaleSize", _scaleSize)("scaleTime", _scaleTime)("scaleDelay", _scaleDelay)("easing", _easing);
}

TweenHandle BreathingEffect::StartBreathing() {
    // With the default settings the object grows to 1.1 in half a second and shrinks in the next
    // half. It shrinks to scale 1, whatever scale it had before the first breath.
    return Tweens::NewSequence(this)
        .AppendInterval(_scaleDelay)
        .Append(Tweens::Scale(this, _scaleSize, _scaleTime / 2))
        .Append(Tweens::Scale(this, 1, _scaleTime / 2))
        .SetEase(_easing)
        .SetLoops(TweenHandle::FOREVER);
}

void UiEffectPulse::Play() {
    _pulsing.Restart();
}

void UiEffectPulse::Stop() {
    _pulsing.Pause();
}

void UIPulsing::Describe(Fields& fields) {
    fields("playOnStart", _playOnStart);
    BreathingEffect::Describe(fields);
}

void UIPulsing::Start() {
    Init();
    if (_playOnStart) Play();
}

void UIPulsing::Init() {
    // A live tween is kept, so Play may come before Start, and Start does not replace a tween that
    // is already running.
    if (!_pulsing.IsActive()) _pulsing = StartBreathing().Pause();
}

void UIPulsing::Play() {
    Init();
    _pulsing.Play();
}

void UIPulsing::Stop() {
    // Without this return, stopping an object that is not breathing would still overwrite its
    // scale.
    if (!_pulsing.IsPlaying()) return;
    _pulsing.Pause();
    Object()->SetLocalScale(Vec3(1));
}

void UiEffectRotate::Describe(Fields& fields) {
    fields("loopTime", _loopTime)("loopDelay", _loopDelay)("easing", _easing);
}

void UiEffectRotate::Start() {
    Tweens::NewSequence(this)
        .AppendInterval(_loopDelay)
        .Append(Tweens::LocalRotateBy(this, {0, 0, 360}, _loopTime, _easing))
        .SetLoops(TweenHandle::FOREVER);
}
