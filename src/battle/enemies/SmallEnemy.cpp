/*
 * Moves a runner towards its destination and ends it through Kill, whichever way it goes.
 */
#include "battle/enemies/SmallEnemy.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "foundation/pool/PooledEffects.h"

void SmallEnemy::Awake() {
    _renderer = GetComponentInChildren<MeshRenderer>();
}

void SmallEnemy::Init(Vec3 destination, float speed, ParticleSystem* vfx) {
    _destinationPoint = destination;
    _moveSpeed = speed;
    _vfx = vfx;
}

void SmallEnemy::Update() {
    if (!_renderer->IsVisible()) return Kill();
    // Without speed it stands still, but the visibility test above still applies.
    if (_moveSpeed == 0) return;
    Object()->SetPosition(MoveTowards(Object()->Position(), _destinationPoint, _moveSpeed * Time::Delta()));
    if (glm::distance(Object()->Position(), _destinationPoint) < 0.1f) Kill();
}

void SmallEnemy::Kill() {
    if (_vfx) PlayPooledEffect(_vfx->Object(), Object()->Position());
    OnDeath(1, Object());
    // A pooled runner gets a new listener on each spawn, so the old one must go.
    OnDeath.Clear();
}
