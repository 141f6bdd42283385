// One robot, and its model, which fires queued salvos from its guns.
#pragma once

#include <deque>

#include "battle/units/formation/FormationUnit.h"
#include "battle/units/formation/SimpleModelController.h"

class IRobotGun;

class RobotClicker : public DrivingUnit {
public:
    // Skipped while it walks.
    void Farm(const SendFarmInfo& info);
    // It marches on the spot, and still fires.
    void SetRunAnimation() override;

private:
    void Update() override;
};

class RobotModelController : public SimpleModelController {
public:
    void Attack(MainFarmPoint* target, const SendFarmInfo& info) override;
    void OnLevelUp() override;
    void OnPosition() override;
    void OnRegroup() override;

    void ForceCanAttack(bool canAttack) { _canAttack = canAttack; }
    IRobotGun* Gun() const { return _guns.at(_gunIndex); }
    void SwitchGun() { _gunIndex = (_gunIndex + 1) % _guns.size(); }

private:
    struct Salvo {
        Ref<MainFarmPoint> target;
        SendFarmInfo info;
    };

    void Describe(Fields& fields) override;
    void Awake() override;
    Routine FireSalvos();

    Vec3 _targetOffset{0};
    std::vector<IRobotGun*> _guns;
    size_t _gunIndex = 0;
    std::deque<Salvo> _attacks;
    RoutineHandle _attackRoutine;
    bool _canAttack = true;
};
