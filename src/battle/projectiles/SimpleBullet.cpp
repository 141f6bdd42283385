/*
 * Flies a pooled bullet from its muzzle flash to a fixed point. Contact with a farm point on the
 * way delivers a freshly generated hit, and arrival without one just returns the bullet to the
 * pool.
 */
#include "battle/projectiles/SimpleBullet.h"

#include "battle/target/MainFarmPoint.h"
#include "foundation/pool/Assets.h"
#include "foundation/pool/PooledEffects.h"

void SimpleBullet::Init(Vec3 target) {
    _target = target;
    Object()->LookAt(target);
    PlayPooledEffect(_flash, Object()->Position(), Object()->Rotation());
}

void SimpleBullet::Update() {
    // The target has left the field meanwhile.
    if (Approximately(Object()->Position(), _target)) return Assets::Release(this);
    // The step is cut short at the target, so the arrival test above is met instead of being
    // jumped over.
    Object()->SetPosition(MoveTowards(Object()->Position(), _target, _speed * Time::Delta()));
}

void SimpleBullet::OnTriggerEnter(Collider& other) {
    auto* point = other.GetComponent<MainFarmPoint>();
    if (!point) return;
    PlayPooledEffect(_hit, Object()->Position());
    // The generator has to be set before the bullet can touch anything, as calling an empty
    // std::function throws. The callback below is optional.
    SendFarmInfo hit = GeneratorFarmInfo();
    hit.LocalPosition = point->Object()->InverseTransformPoint(Object()->Position());
    point->TakeFarmInfo(hit);
    if (OnHitCallback) OnHitCallback(hit);
    Assets::Release(this);
}
