// A pooled bullet that flies straight at a point, and hurts the first farm point that it touches.
#pragma once

#include "battle/target/FarmInfo.h"
#include "engine/physics/Collider.h"

class SimpleBullet : public Component, public TriggerListener {
public:
    // Holds for one flight.
    std::function<void(const SendFarmInfo&)> OnHitCallback;
    // Asked at the moment of impact.
    std::function<SendFarmInfo()> GeneratorFarmInfo;

    // Flies from where it is now.
    void Init(Vec3 target);

private:
    void Describe(Fields& fields) override { fields("hit", _hit)("flash", _flash)("speed", _speed); }
    void Update() override;
    void OnDisable() override { OnHitCallback = nullptr; }
    void OnTriggerEnter(Collider& other) override;

    Template<> _hit;
    Template<> _flash;
    float _speed = 30;
    Vec3 _target{0};
};
