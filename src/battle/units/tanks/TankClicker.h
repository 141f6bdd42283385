// One tank, and its model with the turret.
#pragma once

#include "battle/units/formation/FormationUnit.h"
#include "battle/units/formation/SimpleModelController.h"
#include "core/time/Timer.h"

class Rocket;

class TankClicker : public DrivingUnit {
public:
    // One of its rockets has landed.
    Event<const SendFarmInfo&> OnSendFarmInfo;
    std::function<SendFarmInfo(int tier)> GeneratorFarmInfo;

    // Drives to its slot, and fires from there.
    void Tick(float attackSpeedMultiplier);
    void Farm();
    // A new tank's first shot takes the longer time.
    void SetShootDelayRange(Vec2 range);

    void SetTargetFarm(MainFarmPoint* target) override;

private:
    void OnModelChanged() override;
    void AimTurret() const;

    Vec2 _shootDelayRange{0};
    std::optional<Timer> _shootTimer;
};

class TankModelController : public SimpleModelController {
public:
    // What the turret tracks.
    Ref<SceneObject> LookTransform;

    void Attack(MainFarmPoint* target, const SendFarmInfo& info) override;
    void ResetShootFeedback();

private:
    void Describe(Fields& fields) override;
    void Update() override;

    Ref<SceneObject> _head;
    Ref<SceneObject> _shootPoint;
    Template<Rocket> _rocket;
    Ref<FeedbackPlayer> _shootFeedback;
};
