// Scenery traffic: drives a closed route one leg at a time, with a pause before each.
#pragma once

#include "engine/scene/Component.h"

class CarControl : public Component {
    void Describe(Fields& fields) override {
        fields("route", _destinationPoints)("speed", _carSpeeed)("pause", _timeBeforeSpawn);
    }
    void OnEnable() override { StartRoutine(Drive()); }
    Routine Drive();

    std::vector<Vec3> _destinationPoints;
    float _carSpeeed = 20;
    float _timeBeforeSpawn = 0;
    size_t _id = 0;
};
