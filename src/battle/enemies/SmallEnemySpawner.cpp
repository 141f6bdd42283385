/*
 * Sends runners out of a local pool, at most one per timer period, while fewer are alive than the
 * player's power calls for. The pool pointer doubles as the on switch: Enable fills it, Disable
 * clears it, and both Update and DecCount do nothing without it.
 */
#include "battle/enemies/SmallEnemySpawner.h"

#include "battle/enemies/SmallEnemy.h"
#include "core/G.h"
#include "core/Player.h"
#include "engine/math/Random.h"
#include "engine/render/effects/ParticleSystem.h"
#include "foundation/pool/ObjectPool.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "foundation/scene/VectorExtensions.h"

void SmallEnemySpawner::Describe(Fields& fields) {
    Spawner::Describe(fields);
    fields("smallEnemy", _smallEnemy)("vfx", _vfx)("minScale", _minScale)("maxScale", _maxScale);
    fields("timeForSpawn", _timeForSpawn)("minPowerToSpawn", _minPowerToSpawn)("maxPowerToSpawn", _maxPowerToSpawn);
    fields("maxSpawnCount", _maxSpawnCount)("minEnemySpawn", _minEnemySpawn);
}

void SmallEnemySpawner::Enable() {
    _timer.Reset(_timeForSpawn);
    // A repeated Enable restarts the timer but keeps the pool and its runners.
    if (!_enemyPool) _enemyPool = ObjectPoolManager::CreateLocalPool(_smallEnemy->Object());
}

void SmallEnemySpawner::Disable() {
    if (_enemyPool) _enemyPool->Destroy();
    _enemyPool = nullptr;
    // The runners went with the pool, and their later deaths are ignored, so the count has to be
    // cleared here.
    _count = 0;
    FreeAllPositions();
}

void SmallEnemySpawner::OnDestroy() {
    if (_enemyPool) _enemyPool->Destroy();
}

void SmallEnemySpawner::Update() {
    if (!_enemyPool) return;
    if (_timer.IsCompleted()) {
        // Wanting 7.5 with 7 alive still sends an eighth.
        if (WantedCount() > static_cast<float>(_count)) Spawn();
        _timer.Reset();
    }
    _timer.Tick(Time::Delta());
}

float SmallEnemySpawner::WantedCount() const {
    const auto power = static_cast<float>(G::GetPlayer().GetPlayerPower());
    // The maximum is added to the minimum: with 2 and 10, full power asks for 12, and halfway
    // there asks for 7.
    return _minEnemySpawn + InverseLerp(_minPowerToSpawn, _maxPowerToSpawn, power) * _maxSpawnCount;
}

void SmallEnemySpawner::Spawn() {
    constexpr float RUN_LENGTH = 55;
    const std::optional<Vec3> heading = GetRandomFreePosition();
    if (!heading) return;
    SceneObject* body = _enemyPool->Reuse();
    // Position comes before LookAt, and both before the destination, which is measured from them.
    body->SetPosition(Object()->Position());
    body->SetLocalScale(Vec3(Random::Range(_minScale, _maxScale)));
    body->LookAt(*heading);
    auto* runner = body->GetComponent<SmallEnemy>();
    // The free position gives only the direction; the run goes on for its full length along it.
    runner->Init(Extensions::ToXZ(body->Position() + body->Forward() * RUN_LENGTH), Random::Range(4, 6), _vfx.Get());
    runner->OnDeath.Connect(this, &SmallEnemySpawner::DecCount);
    std::erase(_freePositions, *heading);
    ++_count;
}

void SmallEnemySpawner::DecCount(int value, SceneObject* runner) {
    // The runners of a closed challenge live to the end of the frame.
    if (!_enemyPool) return;
    // Subtracts what the runner reports, so the count stays right only if that matches the one
    // added per spawn.
    _count -= value;
    _enemyPool->Release(runner);
}
