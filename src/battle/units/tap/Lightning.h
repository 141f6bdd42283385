// The tap weapon's bolt: where it strikes, and how it is drawn.
#pragma once

#include "engine/scene/Component.h"

class MainFarmPoint;

namespace Lightning {

struct Points {
    Vec3 startPosition{0};
    Vec3 finishPosition{0};
};

enum class Axis { X, Y, Z };
ENUM_NAMES(Axis, "X", "Y", "Z");

// Stretches its object between two points along one of its axes.
class ScaleToPoints : public Component {
public:
    void SetPoints(Points points);
    void Scaling();

private:
    void Describe(Fields& fields) override { fields("axis", _axis)("scaleOffset", _scaleOffset); }

    Points _points;
    Vec3 _scaleOffset{1};
    Axis _axis = Axis::X;
};

// The beam on its object: at full width at once, then thinning away.
class LightningView : public Component {
public:
    void Show();
    void Hide();

private:
    void Describe(Fields& fields) override { fields("speed", _speed); }
    void Awake() override;
    Routine SetWidth(float value);

    float _speed = 1;
    float _startWidth = 0;
};

// One pooled bolt. It lands at the end of the frame in which it is shot.
class LightningPointsAnim : public Component {
public:
    void Shoot(Vec3 start, Vec3 finish);
    void SetShootCallback(std::function<void()> callback) { _shootCallback = std::move(callback); }

private:
    void Describe(Fields& fields) override { fields("scaler", _scaler)("view", _view); }
    Routine Land();

    Ref<ScaleToPoints> _scaler;
    Ref<LightningView> _view;
    std::function<void()> _shootCallback;
};

class LightningShoot : public Component {
public:
    // Strikes where the pointer is.
    void Shoot(MainFarmPoint* farmPoint);
    void Shoot(Vec3 startPoint, Vec3 targetPoint);
    void SetHitCallback(std::function<void()> callback) { _shootCallback = std::move(callback); }

private:
    void Describe(Fields& fields) override {
        fields("length", _lightningLength)("explosion", _explosion)("bolt", _bolt);
    }
    void Start() override;

    float _lightningLength = 100;
    Template<> _explosion;
    Template<LightningPointsAnim> _bolt;
    bool _isShooting = false;
    std::function<void()> _shootCallback;
};

}  // namespace Lightning
