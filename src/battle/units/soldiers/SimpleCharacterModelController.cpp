/*
 * An attack plays the muzzle flash and a sound, then either launches a projectile that carries the
 * hit or delivers it at once. The shot animation goes through CharacterModelChanger, which returns
 * to standing or running after a second. AnimMapAnimator does the drawing, and works out each
 * frame from the times at which the present and the former clip began.
 */
#include "battle/units/soldiers/SimpleCharacterModelController.h"

#include "battle/level/Level.h"
#include "battle/projectiles/Rocket.h"
#include "battle/target/MainFarmPoint.h"
#include "core/G.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/effects/ParticleSystem.h"
#include "foundation/pool/Assets.h"
#include "services/sound/Sound.h"

void AnimMapAnimator::Describe(Fields& fields) {
    fields("animations", _animations)("animator", _animator)("blendTime", BlendTime)("playSpeed", PlaySpeed);
}

void AnimMapAnimator::Awake() {
    _previous.since = _current.since = Time::Now();
}

void AnimMapAnimator::SetAnimation(int index) {
    // The former clip keeps its start time, so it plays on from where it was while it fades out.
    _previous = std::exchange(_current, {index, Time::Now()});
    _isAtRest = false;
}

void AnimMapAnimator::Update() {
    if (_isAtRest && !Repeat) return;
    const auto elapsed = [](const Playing& playing) { return static_cast<float>(Time::Now() - playing.since); };
    const float passes = elapsed(_current) * PlaySpeed;
    const float blend = Clamp01(elapsed(_current) / BlendTime);
    // After 2.3 passes a repeating clip shows 0.3 and any other its end. The former clip is always
    // held at its end, even if it used to repeat.
    _animator->ShowBlend(_animations.at(_previous.animation), Clamp01(elapsed(_previous) * PlaySpeed),
                         _animations.at(_current.animation), Repeat ? passes - std::floor(passes) : Clamp01(passes),
                         blend);
    // Both the clip and the fade must be over. At 2 passes a second and a blend of 1 second, that
    // is after 1 second, not a half.
    _isAtRest = passes >= 1 && blend >= 1;
}

void CharacterModelChanger::Enter(Animation animation) {
    // Cancels a pending return from a shot, which would otherwise cut into the animation that
    // starts now.
    StopAllRoutines();
    auto* animator = GetComponent<AnimMapAnimator>();
    // The enum's value is the index, so the clips must be listed as Idle, Shoot, Run.
    animator->SetAnimation(static_cast<int>(animation));
    animator->Repeat = animation == Animation::Run;
}

void CharacterModelChanger::Shoot() {
    // Doesn't touch _lastState, so a second shot within the delay still returns to standing or
    // running.
    Enter(Animation::Shoot);
    StartRoutine(SetIdleWithDelay(1));
}

Routine CharacterModelChanger::SetIdleWithDelay(float delay) {
    co_await Seconds(delay);
    Enter(_lastState);
}

void SimpleCharacterModelController::Describe(Fields& fields) {
    SimpleModelController::Describe(fields);
    fields("flash", _VFX)("projectile", _projectile);
}

void SimpleCharacterModelController::Attack(MainFarmPoint* target, const SendFarmInfo& info) {
    _VFX->Play();
    Sound::PlayRandomBySuffix("shot", 7);
    if (!G::GetLevel()->IsChallengeRunning()) GetComponent<CharacterModelChanger>()->Shoot();
    if (!_projectile) return target->TakeFarmInfo(info);

    const Vec3 muzzle = _VFX->Object()->Position();
    // Takes the muzzle's height, so the projectile flies level: from a height of 1.5 to a target
    // at (10, 0, 4), it aims at (10, 1.5, 4).
    const Vec3 aim{target->Object()->Position().x, muzzle.y, target->Object()->Position().z};
    Rocket* projectile = Assets::Reuse(_projectile, muzzle);
    projectile->Init(aim, info);
    projectile->SetHitCallback(SendFarmInfoEvent());
}
