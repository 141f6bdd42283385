// The war machine's weapons. They fire while they are enabled, and only for show.
#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;

class MachineBossGun : public Component {
    void Describe(Fields& fields) override;
    void Awake() override { _initialLocalPosition = Object()->LocalPosition(); }
    void Update() override;

    Vec2 _shootIntervalRange{0.4f};
    Ref<ParticleSystem> _muzzleflashFX;
    Template<> _bulletTPL;
    Ref<SceneObject> _shootTransform;
    // Along the parent's x axis.
    float _recoilAmount = 0.01244927f;
    float _recoilRecoverTime = 0.4f;
    double _nextShootTime = 0;
    Vec3 _initialLocalPosition{0};
};

class MachineBossLazerGun : public Component {
    void Describe(Fields& fields) override;
    void Update() override;
    Routine Shine();

    Vec2 _shootIntervalRange{1};
    Vec2 _shootDurationRange{0.7f};
    Ref<SceneObject> _laserObject;
    double _nextShootTime = 0;
};
