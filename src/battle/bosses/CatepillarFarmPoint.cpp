/*
 * Loops attack clips picked at random, while the clips themselves decide when a bullet leaves. A
 * clip message becomes an EnumArm in the listener, the handler connected in OnShow settles which
 * arm can fire, and Shoot puts a flash and a bullet at that arm's point. The active state of the
 * right shoot point is the only record that the arm is lost.
 */
#include "battle/bosses/CatepillarFarmPoint.h"

#include "battle/level/Level.h"
#include "core/G.h"
#include "engine/math/Random.h"
#include "engine/render/animation/Animator.h"
#include "foundation/pool/Assets.h"
#include "foundation/pool/PooledEffects.h"

void AnimatorShootEventsListener::OnMessage(std::string_view message) {
    if (message == "LeftArmShoot") OnShootEvent(EnumArm::LEFT);
    if (message == "RightArmShoot") OnShootEvent(EnumArm::RIGHT);
}

void CatepillarFarmPoint::Describe(Fields& fields) {
    FallingBossView::Describe(fields);
    fields("shootEvents", _animatorShootEventsListener)("bulletFlash", _bulletFlashPrefab)("bullet", _bulletPrefab);
    fields("leftArmShootPoint", _leftArmShootPoint)("rightArmShootPoint", _rightArmShootPoint);
}

void CatepillarFarmPoint::OnShow(bool needPlayAnimation) {
    // A right-arm event fires from the left point once the right point is inactive. The left arm
    // maps to itself either way.
    _animatorShootEventsListener->OnShootEvent.Connect(
        this, [this](EnumArm arm) { Shoot(GetShootPoint(arm)->IsActiveInHierarchy() ? arm : EnumArm::LEFT); });
    FallingBossView::OnShow(needPlayAnimation);
}

void CatepillarFarmPoint::StartFalling() {
    _animator->Play("fall");
}

void CatepillarFarmPoint::StartGame() {
    // Landing starts the loop too, so a further call must not add a second one that sets triggers
    // on the same animator.
    if (!_attackRoutine.IsRunning()) _attackRoutine = StartRoutine(Attack());
}

void CatepillarFarmPoint::OnLanded() {
    // A boss that dies in mid-air still gets its landing effects, but no attack loop.
    if (!IsDying()) StartGame();
    FallingBossView::OnLanded();
}

Routine CatepillarFarmPoint::Attack() {
    constexpr int ATTACKS_COUNT = 3;
    constexpr float DELAY_BETWEEN_ATTACKS = 1.25f;
    for (;;) {
        _animator->SetInteger("AttackIndex", Random::Range(0, ATTACKS_COUNT));
        _animator->SetTrigger("AttackTrigger");
        // The trigger needs the animator to update before it shows. Without these frames the check
        // below could still see the previous state and end the wait at once.
        co_await NextFrame();
        co_await NextFrame();
        while (_animator->IsInState("Attacks")) co_await NextFrame();
        co_await Seconds(DELAY_BETWEEN_ATTACKS);
    }
}

SceneObject* CatepillarFarmPoint::GetShootPoint(EnumArm arm) const {
    return arm == EnumArm::RIGHT ? _rightArmShootPoint : _leftArmShootPoint;
}

void CatepillarFarmPoint::Shoot(EnumArm arm) {
    const SceneObject* point = GetShootPoint(arm);
    PlayPooledEffect(_bulletFlashPrefab, point->Position(), point->Rotation())->SetParent(G::GetLevel()->Object());
    Assets::Reuse(_bulletPrefab, point->Position(), point->Rotation())->SetParent(G::GetLevel()->Object());
}

void CatepillarFarmPoint::OnStageChanged(int stageIndex) {
    // Stages 0 and 1 keep both arms; from stage 2 on, right-arm events go to the left point.
    if (stageIndex > 1) _rightArmShootPoint->SetActive(false);
}

void CatepillarFarmPoint::OnDied() {
    _attackRoutine.Stop();
    FallingBossView::OnDied();
}
