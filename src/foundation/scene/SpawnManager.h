// Lays copies of a template on a grid of whole units, for building scenery by hand.
#pragma once

#include "engine/scene/Component.h"

class SpawnManager : public Component {
private:
    void Describe(Fields& fields) override;
    void Start() override;

    Template<> _template;
    int32_t _gridWidth = 0;
    int32_t _gridHeight = 0;
};
