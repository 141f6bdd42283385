// Keeps a ring of troopers around the drop pod, as many as the army needs a set time to kill.
// One trooper at a time takes damage, in order of arrival.
#pragma once

#include "battle/enemies/Spawner.h"
#include "core/time/Timer.h"

class EnemySoldier;
class MainFarmPoint;

class EnemySpawner : public Spawner {
public:
    void SetMainFarmPoint(MainFarmPoint* target);
    void Play(bool resetDelay);
    void Stop() { _isWorking = false; }
    void KillAllUnits();
    float CalculateSumHpSpawnedEnemy() const;

private:
    struct Post {
        Vec3 position;
        Ref<EnemySoldier> soldier;
    };

    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;
    void OweMissingSoldiers();
    void Spawn();
    void RemoveDiedEnemy(EnemySoldier* soldier);

    std::vector<Template<EnemySoldier>> _enemy;
    float _timeForKillUnits = 5;
    float _jumpTime = 0.5f;
    int _minEnemyInLocation = 1;
    float _delayForSpawn = 0.1f;
    Ref<MainFarmPoint> _mainFarmPoint;
    // In order of arrival: the first is the exposed one.
    std::vector<Post> _enemiesInLocation;
    Timer _spawnDelay;
    int _needSpawnCount = 0;
    bool _isWorking = false;
};
