// What a robot can carry. Each of a robot's guns delivers the whole hit.
#pragma once

#include "battle/target/FarmInfo.h"
#include "engine/scene/Component.h"

class Beam;
class FeedbackPlayer;
class Rocket;

class IRobotGun {
public:
    virtual void Shoot(Vec3 target, const SendFarmInfo& info) = 0;

protected:
    ~IRobotGun() = default;
};

// One rocket a call, from its muzzles in turn.
class RobotRocketGun : public Component, public IRobotGun {
public:
    void Shoot(Vec3 target, const SendFarmInfo& info) override;

private:
    void Describe(Fields& fields) override;

    Template<Rocket> _rocket;
    Ref<FeedbackPlayer> _feedback;
    std::vector<Ref<SceneObject>> _shootPoints;
    size_t _shootId = 0;
};

// Saves up the strength of several calls for one critical beam.
class RobotLaserGun : public Component, public IRobotGun {
public:
    void Shoot(Vec3 target, const SendFarmInfo& info) override;

private:
    void Describe(Fields& fields) override;
    Routine Fire(Vec3 end);
    Routine ShowLaser(float time) { return SweepWidth(0, 1, time); }
    Routine HideLaser(float time) { return SweepWidth(1, 0, time); }
    Routine SweepWidth(float from, float to, float time);

    float _shootTime = 0.7f;
    float _laserShowTime = 0.3f;
    int _rocketsEquivalent = 3;
    Template<> _hitVfx, _explosion;
    Template<Beam> _laser;
    Ref<FeedbackPlayer> _feedback;

    int _shootInvokeCount = 0;
    float _damage = 0;
    SendFarmInfo _info;
    Ref<Beam> _spawnedLaser;
    RoutineHandle _shot;
};

// A beam that is only a show: it stays a while and ends in an explosion.
class Laser : public Component {
public:
    void Shoot(Vec3 start, Vec3 finish) { StartRoutine(Show(start, finish)); }

private:
    void Describe(Fields& fields) override { fields("shootTime", _shootTime)("explosion", _explosion); }
    void Awake() override;
    Routine Show(Vec3 start, Vec3 finish);

    float _shootTime = 0;
    Template<> _explosion;
};
