// The records in which damage travels: composed as an attack, sent as a hit, answered as a result.
#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Fields.h"

class MainFarmPoint;
struct ResultFarmInfo;

enum class FarmType { DEFAULT, CRIT, SUPER_CRIT };

// The look of one floating damage number.
struct TextData {
    float Height = 0;  // how far it rises
    int Z = 0;         // the layer of the numbers' window that it is drawn in
    ::Color Color;
    int FontSize = 0;
    float LifeTime = 0;

    void Describe(Fields& fields) {
        fields("height", Height)("z", Z)("color", Color)("fontSize", FontSize)("lifeTime", LifeTime);
    }
};

// One hit on its way to a farm point.
struct SendFarmInfo {
    Ref<SceneObject> Dealer;
    float FeedbackIntensity = 0;
    FarmType Type = FarmType::DEFAULT;
    float Strength = 0;     // the damage, and the coins that it pays
    float Exp = 0;          // the dealer credits this to itself
    Vec3 LocalPosition{0};  // in the farm point's space
    ::TextData TextData;
    std::function<void(const ResultFarmInfo&)> FarmCallback;

    SendFarmInfo GetCopy() const { return *this; }
};

// One hit that a farm point has taken.
struct ResultFarmInfo {
    SendFarmInfo SendInfo;
    Ref<MainFarmPoint> Receiver;
    float Loot = 0;
    float Strength = 0;
};

// One attack while a unit group's skills work on it.
struct AttackData {
    AttackData(float defaultStrength, float defaultExp, FarmType type)
        : DefaultStrength(defaultStrength),
          DefaultExp(defaultExp),
          Strength(defaultStrength),
          Exp(defaultExp),
          DamageType(type) {}

    float DefaultStrength;
    float DefaultExp;
    float Strength;
    float Exp;
    FarmType DamageType;
};
