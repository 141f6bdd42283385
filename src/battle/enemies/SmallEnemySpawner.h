// Sends runners out during a challenge: the stronger the player, the more at once. Each place is used once a run.
#pragma once

#include "battle/enemies/Spawner.h"
#include "core/time/Timer.h"

class ObjectPool;
class ParticleSystem;
class SmallEnemy;

class SmallEnemySpawner : public Spawner {
public:
    void Enable();
    void Disable();
    int Count() const { return _count; }
    void DecCount(int value, SceneObject* runner);

private:
    void Describe(Fields& fields) override;
    void Update() override;
    void OnDestroy() override;
    float WantedCount() const;
    void Spawn();

    Template<SmallEnemy> _smallEnemy;
    Template<ParticleSystem> _vfx;
    float _minScale = 1;
    float _maxScale = 1;
    float _timeForSpawn = 0.5f;
    int _minPowerToSpawn = 5;
    int _maxPowerToSpawn = 20;
    int _maxSpawnCount = 5;
    int _minEnemySpawn = 3;
    // Only while it is enabled.
    Ref<ObjectPool> _enemyPool;
    int _count = 0;
    Timer _timer;
};
