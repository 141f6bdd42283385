/*
 * Each update works out how many troopers are owed from the player's damage, and sends out at most
 * one per delay. A trooper takes a free position and joins the end of the list; its death gives
 * the position back and removes it. Only the front trooper is connected to the farm point's hits,
 * and that place passes on when it dies.
 */
#include "battle/enemies/EnemySpawner.h"

#include "battle/enemies/EnemySoldier.h"
#include "battle/target/MainFarmPoint.h"
#include "core/G.h"
#include "core/Player.h"
#include "engine/math/Random.h"
#include "engine/math/Saturate.h"
#include "engine/tween/Tweens.h"
#include "foundation/pool/Assets.h"

void EnemySpawner::Describe(Fields& fields) {
    Spawner::Describe(fields);
    fields("enemy", _enemy)("timeForKillUnits", _timeForKillUnits)("jumpTime", _jumpTime);
    fields("minEnemyInLocation", _minEnemyInLocation)("delayForSpawn", _delayForSpawn);
}

void EnemySpawner::Awake() {
    Spawner::Awake();
    _spawnDelay.Reset(_delayForSpawn, 0);
}

void EnemySpawner::SetMainFarmPoint(MainFarmPoint* target) {
    _mainFarmPoint = target;
}

void EnemySpawner::Play(bool resetDelay) {
    _isWorking = true;
    if (resetDelay) _spawnDelay.Reset();
}

void EnemySpawner::KillAllUnits() {
    // From the back, so that nobody is exposed on the way.
    while (!_enemiesInLocation.empty()) _enemiesInLocation.back().soldier->Kill();
    // Runs after the loop has emptied the list: each Kill calls RemoveDiedEnemy, which erases the
    // post.
    for (const auto& enemy : _enemy) Assets::DestroyPoolByTemplate(enemy->Object());
}

float EnemySpawner::CalculateSumHpSpawnedEnemy() const {
    float sum = 0;
    for (const Post& post : _enemiesInLocation) sum += post.soldier->HP();
    return sum;
}

void EnemySpawner::Update() {
    if (!_isWorking || !_mainFarmPoint) return;
    OweMissingSoldiers();
    _spawnDelay.Tick(Time::Delta());
    if (!_spawnDelay.IsCompleted() || _needSpawnCount < 1) return;
    --_needSpawnCount;
    _spawnDelay.Reset();
    Spawn();
}

void EnemySpawner::OweMissingSoldiers() {
    if (_freePositions.empty()) return;
    // At 100 damage per second for 5 seconds, with 200 health standing, 300 is missing. With 100
    // health each and a minimum of 1, that makes 4 troopers.
    const float missingHp = G::GetPlayer().GetDamagePerSecond() * _timeForKillUnits - CalculateSumHpSpawnedEnemy();
    const float missing = missingHp / static_cast<float>(_enemy.front()->MaxHP()) + _minEnemyInLocation;
    // The debt shrinks only when a spawn is tried, not when the player's damage drops.
    _needSpawnCount = std::max(_needSpawnCount, CeilToInt(missing));
}

void EnemySpawner::Spawn() {
    constexpr float JUMP_HEIGHT = 2.5f;
    const std::optional<Vec3> position = GetRandomFreePosition();
    if (!position) return;
    EnemySoldier* soldier = Assets::Reuse(_enemy[Random::Range(0, static_cast<int>(_enemy.size()))].Get());
    soldier->Reuse();
    SceneObject* body = soldier->Object();
    body->SetParent(Object(), Keep::LocalPlacement);
    // A pooled body keeps its old placement, so it is put back at the spawner before it turns and
    // jumps.
    body->SetLocalPosition(Vec3(0));
    body->SetLocalScale(Vec3(1));
    body->LookAt(*position);
    // Must precede ConnectToFarmPointEvent, which uses the farm point unchecked.
    soldier->SetFarmPoint(_mainFarmPoint);
    soldier->OnDeath.Connect(this, &EnemySpawner::RemoveDiedEnemy);
    // Tested before the new post is added, so it is true only for a trooper that arrives alone.
    if (_enemiesInLocation.empty()) soldier->ConnectToFarmPointEvent();
    Tweens::Jump(soldier, *position, JUMP_HEIGHT, 1, _jumpTime).OnComplete([soldier] { soldier->OnInit(); });
    std::erase(_freePositions, *position);
    _enemiesInLocation.push_back({*position, soldier});
}

void EnemySpawner::RemoveDiedEnemy(EnemySoldier* soldier) {
    // The trooper will be reused and connected again, and a leftover connection would report its
    // next death twice.
    soldier->OnDeath.Disconnect(this);
    Assets::Release(soldier);
    const auto post = std::ranges::find(_enemiesInLocation, soldier, [](const Post& p) { return p.soldier.Get(); });
    // Worked out before the erase, which invalidates the iterator. If the second of three dies,
    // the front one stays exposed and nobody new is connected.
    const bool wasExposed = post == _enemiesInLocation.begin();
    _freePositions.push_back(post->position);
    _enemiesInLocation.erase(post);
    if (wasExposed && !_enemiesInLocation.empty()) _enemiesInLocation.front().soldier->ConnectToFarmPointEvent();
}
