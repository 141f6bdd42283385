/*
 * Moves boss projectiles straight ahead along their own forward axis. The pooled kind goes back to
 * the pool at the end of its timer or at a tagged collider, whichever comes first, while the dummy
 * is steered by its state alone.
 */
#include "battle/projectiles/BossBullets.h"

#include "engine/render/effects/ParticleSystem.h"
#include "foundation/pool/Assets.h"
#include "foundation/pool/PooledEffects.h"

namespace {

void FlyOn(SceneObject* bullet, float speed) {
    bullet->SetPosition(bullet->Position() + bullet->Forward() * speed * Time::Delta());
}

}  // namespace

void BulletScript::Describe(Fields& fields) {
    fields("bulletSpeed", _bulletSpeed)("lifeOfTime", _lifeOfTime)("explosion", _explosion);
}

void BulletScript::Update() {
    if (_timer.IsCompleted()) return Assets::Release(this);
    FlyOn(Object(), _bulletSpeed);
    _timer.Tick(Time::Delta());
}

void BulletScript::OnTriggerEnter(Collider& other) {
    if (other.Object()->Tag() != "BulletTarget" || !IsActiveAndEnabled()) return;
    PlayPooledEffect(_explosion, Object()->Position());
    Assets::Release(this);
}

void DummyBullet::Describe(Fields& fields) {
    fields("speed", _speed)("flash", _flash)("explosion", _explosion);
}

// The effect depends on the state being left, so it is chosen before the new one is stored:
// leaving NONE plays the flash, leaving MOVE the explosion.
void DummyBullet::SetState(EnumState state) {
    (_state == EnumState::NONE ? _flash : _explosion)->Play();
    _state = state;
}

void DummyBullet::Update() {
    if (_state != EnumState::NONE) FlyOn(Object(), _speed);
}
