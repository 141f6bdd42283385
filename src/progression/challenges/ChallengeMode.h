// The run in an arena, against a nest that keeps sending out small enemies. Each tier's wave sweeps them away.
#pragma once

#include "progression/challenges/BaseChallengeMode.h"

class EnemyDeathZone;
class SmallEnemySpawner;

class ChallengeMode : public BaseChallengeMode {
public:
    Ref<MainFarmPoint> FarmPoint() const override { return _mainPoint; }

private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnLaunch() override { StartRoutine(LaunchSequence()); }
    void OnTierCompleted() override { StartRoutine(TierCompleteSequence()); }
    void OnClose() override { StartRoutine(CloseSequence()); }
    Routine LaunchSequence();
    Routine TierCompleteSequence();
    Routine CloseSequence();

    Ref<MainFarmPoint> _mainPoint;
    Ref<SmallEnemySpawner> _enemySpawner;
    Ref<EnemyDeathZone> _enemyDeathZone;
};
