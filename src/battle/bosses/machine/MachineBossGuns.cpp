/*
 * Fires the weapons on random intervals, with no call from outside. Each Update compares the clock
 * with its own next shot time, which starts at 0, so the first update fires at once.
 */
#include "battle/bosses/machine/MachineBossGuns.h"

#include "engine/math/Random.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "foundation/pool/Assets.h"

void MachineBossGun::Describe(Fields& fields) {
    fields("shootIntervalRange", _shootIntervalRange)("muzzleflashFX", _muzzleflashFX)("bullet", _bulletTPL);
    fields("shootTransform", _shootTransform)("recoilAmount", _recoilAmount)("recoilRecoverTime", _recoilRecoverTime);
}

void MachineBossGun::Update() {
    if (Time::Now() < _nextShootTime) return;
    _nextShootTime = Time::Now() + Random::Range(_shootIntervalRange.x, _shootIntervalRange.y);
    _muzzleflashFX->Play();
    Assets::Reuse(_bulletTPL, _shootTransform->Position(), _shootTransform->Rotation());
    // An unfinished recovery would pull against the new kick. Kicks start from wherever the gun is
    // now, but the tween returns to the position stored in Awake, so shots never shift the rest
    // position.
    Tweens::Kill(this);
    Object()->SetLocalPosition(Object()->LocalPosition() + RIGHT_AXIS * _recoilAmount);
    Tweens::LocalMove(this, _initialLocalPosition, _recoilRecoverTime);
}

void MachineBossLazerGun::Describe(Fields& fields) {
    fields("shootIntervalRange", _shootIntervalRange)("shootDurationRange", _shootDurationRange);
    fields("laserObject", _laserObject);
}

void MachineBossLazerGun::Update() {
    if (Time::Now() < _nextShootTime) return;
    // The interval runs from the start of a shine, not its end: by default the laser is on for 0.7
    // seconds and off for about 0.3.
    _nextShootTime = Time::Now() + Random::Range(_shootIntervalRange.x, _shootIntervalRange.y);
    StartRoutine(Shine());
}

Routine MachineBossLazerGun::Shine() {
    _laserObject->SetActive(true);
    co_await Seconds(Random::Range(_shootDurationRange.x, _shootDurationRange.y));
    _laserObject->SetActive(false);
}
