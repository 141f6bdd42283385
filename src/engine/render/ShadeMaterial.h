// One look laid over whole models: at an amount of 1 they become flat silhouettes of its colour. A template that
// carries one is a material that code can load and apply.
#pragma once

#include "engine/scene/Component.h"

class ShadeMaterial : public Component {
public:
    Color GetColor() const { return _color; }
    float Amount() const { return _amount; }

    // Every renderer below `object`, switched off or not, itself included.
    void ApplyTo(const SceneObject& object) const;

private:
    void Describe(Fields& fields) override { fields("color", _color)("amount", _amount); }

    Color _color{0.16f, 0.18f, 0.33f};
    float _amount = 1;
};
