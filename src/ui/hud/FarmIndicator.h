// One pooled damage number, which rises from its hit, fades and gives itself back.
#pragma once

#include "battle/target/FarmInfo.h"
#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"

class Label;

// The same few numbers are shown over and over.
namespace NumberStringCache {
const std::string& Get(double value);
}

class FarmIndicator : public Component {
public:
    void Init(const ResultFarmInfo& info, Vec2 initialScreenPoint);
    // To one decimal at most.
    static std::string GetText(float damage);

private:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ShowProgress(float progress);

    Ref<Label> _counter;
    Curve _alphaAnimationCurve;

    TextData _data;
    Vec2 _initialScreenPoint{0};
    float _age = 0;
    float _loot = 0;
};
