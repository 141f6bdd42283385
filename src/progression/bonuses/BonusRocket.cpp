/*
 * Flies the rocket at a target in one second and, if the target still stands, deals the hit and
 * raises its number, then plays the impact and releases the rocket.
 */
#include "progression/bonuses/BonusRocket.h"

#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "foundation/pool/Assets.h"
#include "foundation/pool/PooledEffects.h"

Routine BonusRocket::Dive(Ref<MainFarmPoint> target, SendFarmInfo hit) {
    // Taken before the flight, so the impact has a place to play even when the target is gone by
    // then.
    const Vec3 aim = target->Object()->Position();
    Object()->LookAt(aim);
    co_await Tweens::Move(this, aim, 1, Ease::Linear);

    if (target) {
        hit.LocalPosition = target->Object()->TransformPoint(aim + Vec3(Random::InsideUnitCircle() * 6.f, 0));
        hit.TextData = BonusHitText(_textColor);
        target->TakeFarmInfo(hit);
    }
    PlayPooledEffect(_impactVfx, aim);
    Assets::Release(this);
}
