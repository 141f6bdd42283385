// The damage that a merge has added, floating up from where it happened.
#pragma once

#include "ui/framework/Window.h"

class Label;

class MergeResultIndicator : public Component {
public:
    void Init(float value, Vec2 initialScreenPoint);

private:
    void Describe(Fields& fields) override;
    Routine Rise(Vec2 from);

    float _yOffset = 150;
    float _moveTime = 1;
    Ref<Label> _counter;
};

class MergeResultWindow : public ParameterlessWindow {
public:
    int ZOrder() const override { return -1; }
    void AddIndicator(float value, Vec3 worldPosition);

private:
    void Describe(Fields& fields) override { fields("indicator", _farmIndicatorPrefab); }

    Template<MergeResultIndicator> _farmIndicatorPrefab;
};
