// A pooled projectile that carries one finished hit along a curve, to whatever is the level's target when it lands.
#pragma once

#include "battle/target/FarmInfo.h"
#include "engine/scene/Component.h"

class Rocket : public Component {
public:
    using HitCallback = std::function<void(const SendFarmInfo&)>;

    // Flies from where it is now.
    void Init(Vec3 target, SendFarmInfo info);
    // Holds for one flight.
    void SetHitCallback(HitCallback callback) { _hitCallback = std::move(callback); }

private:
    void Describe(Fields& fields) override;
    void OnDisable() override { _hitCallback = nullptr; }
    Routine Fly(Vec3 control, Vec3 target);
    void Hit();

    Template<> _impactVfx;
    // Hidden at the hit, while the trail fades.
    Ref<SceneObject> _body;
    Vec2 _rightOffset{2, 4};
    Vec2 _upOffset{0};
    float _moveTime = 0.5f;

    SendFarmInfo _lastFarmInfo;
    HitCallback _hitCallback;
};
