// The run on a road: the army drives a giant back along it, and each tier blows one of the giant's parts off.
#pragma once

#include "battle/camera/CameraTypeEnum.h"
#include "battle/spawn/SpawnShape.h"
#include "progression/challenges/BaseChallengeMode.h"

struct ConfChallengeFarmPoints;

class ChallengeModeWithBoss : public BaseChallengeMode {
public:
    // Empty before the first run.
    Ref<MainFarmPoint> FarmPoint() const override { return _mainPoint; }

private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnLaunch() override { StartRoutine(LaunchSequence()); }
    void OnTierCompleted() override;
    void OnClose() override { StartRoutine(CloseSequence()); }
    void OnUpdate() override;
    Routine LaunchSequence();
    Routine CloseSequence();
    MainFarmPoint* SetBossForChallenge();
    void SetPlayerUnitsOnPositions() const;
    static void SetPlayerUnitsOnDefaultPositions();

    SpawnCircleWithRadiuses _simpleClickerPositions;
    SpawnWithResializablePoints _panzerPositions;
    SpawnWithResializablePoints _robotsPositions;
    Ref<SceneObject> _road;
    float _roadSpeed = 0;
    // The road looks the same again after this distance.
    float _roadPeriod = 1;
    CameraTypeEnum _targetCamera = CameraTypeEnum::TEST_CHALLENGE_1;
    Ref<SceneObject> _challengePoint;
    Ref<MainFarmPoint> _mainPoint;
    const ConfChallengeFarmPoints* _challengeFarmPoints = nullptr;
};
