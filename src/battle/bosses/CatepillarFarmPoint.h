// The caterpillar: it goes through three attacks at random, firing from its arms.
#pragma once

#include "battle/bosses/FallingBossView.h"

enum class EnumArm { LEFT, RIGHT };

// Turns the clip events "LeftArmShoot" and "RightArmShoot" into an event.
class AnimatorShootEventsListener : public Component {
public:
    Event<EnumArm> OnShootEvent;

private:
    void OnMessage(std::string_view message) override;
};

class CatepillarFarmPoint : public FallingBossView {
public:
    void StartGame() override;
    void OnLanded() override;
    SceneObject* GetShootPoint(EnumArm arm) const;
    void Shoot(EnumArm arm);

private:
    void Describe(Fields& fields) override;
    void OnShow(bool needPlayAnimation) override;
    void StartFalling() override;
    bool FeelsEveryHit() const override { return true; }
    void OnStageChanged(int stageIndex) override;
    void OnDied() override;
    Routine Attack();

    Ref<AnimatorShootEventsListener> _animatorShootEventsListener;
    Ref<SceneObject> _leftArmShootPoint;
    Ref<SceneObject> _rightArmShootPoint;
    Template<> _bulletFlashPrefab;
    Template<> _bulletPrefab;
    RoutineHandle _attackRoutine;
};
