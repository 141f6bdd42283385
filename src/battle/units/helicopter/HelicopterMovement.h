// Flies the helicopter to and fro, nose to the target, with a hover for each salvo.
#pragma once

#include "core/time/Timer.h"
#include "engine/scene/Component.h"

class MainFarmPoint;
class PathFollower;

class HelicopterMovement : public Component {
public:
    void Init(MainFarmPoint* target);
    // Sets the lengths of a run and a hover, which Move reuses whenever it restarts the two
    // timers.
    void SyncTiming(float movement, float waiting);
    void Tick(float delta);
    void Move(float delta);
    void LookAtTarget();
    Vec3 Position() const { return _view->Position(); }

private:
    void Describe(Fields& fields) override;

    bool _randomizeDirectionAfterWaiting = false;
    bool _randomizeMovementSpeedAfterWaiting = false;
    // Lowest speed in x, highest in y; read only when the speed is randomized.
    Vec2 _speedRange{1};
    float _defaultMovementSpeed = 1;
    float _inclinationAngle = 15;
    Ref<SceneObject> _view;
    Ref<PathFollower> _follower;

    Ref<MainFarmPoint> _target;
    // Top speed of the present run. LookAtTarget divides by it to scale the bank.
    float _maximumMovementSpeed = 1;
    Timer _movementTimer;
    Timer _waitingTimer;
};
