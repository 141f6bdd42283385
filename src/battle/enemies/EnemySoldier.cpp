/*
 * Runs a pooled trooper's life: Reuse restores it, hits from the farm point wear it down once it
 * is connected, and Kill reports the death. The model listens for that death and plays the
 * animation, whose messages then trigger its effects.
 */
#include "battle/enemies/EnemySoldier.h"

#include "battle/target/MainFarmPoint.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "foundation/pool/PooledEffects.h"

void EnemySoldier::Describe(Fields& fields) {
    fields("hp", _hp)("unbreakableInAir", _unbreakableInAir)("deathEffect", _deathEffect);
}

void EnemySoldier::Reuse() {
    _remainingHp = static_cast<float>(_hp);
    _onGround = false;
    // Looks among inactive children too, since the "Destroy" message switches the model off.
    GetComponentInChildren<EnemyModel>(Inactive::Include)->Reuse();
}

void EnemySoldier::OnDisable() {
    Tweens::Kill(this);
}

void EnemySoldier::SetFarmPoint(MainFarmPoint* target) {
    _mainFarmPoint = target;
}

void EnemySoldier::ConnectToFarmPointEvent() {
    _mainFarmPoint->OnApplyFarm.Connect(this, &EnemySoldier::Damage);
}

void EnemySoldier::Damage(const ResultFarmInfo& result) {
    // In the air, hits are dropped only for a trooper with the unbreakable flag.
    if (IsDead() || (_unbreakableInAir && !_onGround)) return;
    _remainingHp -= result.Strength;
    if (IsDead()) Kill();
}

void EnemySoldier::Kill() {
    // A direct Kill may come with health left. Zero makes IsDead true, so a late landing cannot
    // mark it as grounded.
    _remainingHp = 0;
    if (_mainFarmPoint) _mainFarmPoint->OnApplyFarm.Disconnect(this);
    PlayPooledEffect(_deathEffect, Object()->Position());
    // Comes last, because the spawner's listener releases this trooper to the pool.
    OnDeath(this);
}

void EnemyModel::Describe(Fields& fields) {
    fields("feedbacks", _feedbacks)("deathFX", _deathFX);
}

void EnemyModel::Awake() {
    _animator = GetComponentInChildren<Animator>();
    GetComponentInParent<EnemySoldier>()->OnDeath.Connect(this, [this] { _animator->Play("die"); });
}

void EnemyModel::Reuse() {
    Object()->SetActive(true);
    _animator->Play("Attack");
}

void EnemyModel::OnMessage(std::string_view message) {
    if (message == "Attack") _feedbacks->Play();
    if (message == "Destroy") {
        Object()->SetActive(false);
        _deathFX->Play();
    }
}
