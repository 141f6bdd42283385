// One squad, tank or robot: it has a model, a slot to stand on and a target to face.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/records/data/DataArmy.h"

class MainFarmPoint;
class SimpleModelController;

class FormationUnit : public Component {
public:
    static constexpr uint32_t MaxTier = 4;

    const DataUnit& GetData() const { return _data; }
    uint32_t Tier() const { return _data.tier; }
    bool IsLastTier() const { return Tier() >= MaxTier; }
    // Both rebuild the model, and neither saves.
    void SetData(DataUnit data);
    void IncTier();

    Ref<SimpleModelController> Model() const { return _modelController; }

    virtual void SetTargetFarm(MainFarmPoint* target) = 0;
    virtual void SetTargetPosition(Vec3 slot) = 0;
    virtual void SetPositionInstant(Vec3 slot);
    virtual void LookAtTargetInstant();
    void LookAtDirectionInstant(Vec3 direction);
    virtual void SetRunAnimation();
    virtual void SetIdleAnimation();

    // Falls where it stands, and a fresh unit comes in from `entry`. It changes no numbers.
    void ImitationKill(Vec3 entry);

protected:
    void Describe(Fields& fields) override;
    virtual void OnModelChanged() {}
    virtual void ReturnToSlot() = 0;
    void TurnTo(Vec3 point);

    Ref<SimpleModelController> _modelController;
    Ref<MainFarmPoint> _target;
    Vec3 _targetPosition{0};
    TweenHandle _lookTween;

private:
    void ChangeModelController();

    // The models' resource path, less the tier's number.
    std::string _tierModels;
    DataUnit _data;
};

// A tank or a robot: it speeds up on its way to its slot and brakes near it.
class DrivingUnit : public FormationUnit {
public:
    void SetTargetFarm(MainFarmPoint* target) override;
    void SetTargetPosition(Vec3 slot) override;

protected:
    void ReturnToSlot() override;
    bool IsOnSlot() const;
    void Drive();

    float _moveSpeed = 3;
};
