// Formations: numbered places on the ground, as (x, z) offsets. Each kind is a field type for templates.
#pragma once

#include <vector>

#include "engine/math/Math.h"

class Fields;

class SpawnShape {
public:
    virtual ~SpawnShape() = default;
    virtual int MaxSteps() const = 0;
    virtual Vec2 GetPosition(int i) const = 0;
};

// Places spread evenly over an arc.
class SpawnCircle : public SpawnShape {
public:
    int MaxSteps() const override;
    Vec2 GetPosition(int i) const override;
    Vec2 GetPositionFromAngle(float degrees) const;
    void Describe(Fields& fields);

private:
    float _defaultRotation = 0;  // radians
    float _resolution = 0;       // places per degree
    float _radius = 0;
    float _degrees = 360;
};

// Two places for each listed angle, on opposite sides of a circle.
class SpawnCirclePositions : public SpawnShape {
public:
    int MaxSteps() const override { return 2 * static_cast<int>(_positions.size()); }
    Vec2 GetPosition(int i) const override;
    Vec2 GetPositionFromAngle(float degrees, float extraRadius) const;
    void Describe(Fields& fields);

private:
    float _defaultRotation = 0;     // radians
    std::vector<float> _positions;  // degrees
    float _radius = 0;
    std::vector<float> _xzOffsets;  // extra radius, by place
};

// Arcs that fill one after the other, each from its middle outwards.
class SpawnCircleWithRadiuses : public SpawnShape {
public:
    int MaxSteps() const override;
    Vec2 GetPosition(int i) const override;
    int GetRadiusIndex(int i) const { return Locate(i).ring; }
    int GetPositionIndexInRadius(int i) const { return Locate(i).place; }
    Vec2 GetPositionFromAngle(int ring, int place) const;
    void Describe(Fields& fields);

private:
    struct Slot {
        int ring;
        int place;
    };
    Slot Locate(int i) const;

    float _defaultRotation = 0;  // degrees
    float _maxPositions = 0;
    std::vector<int> _positionsCountOnRadius;
    std::vector<float> _radiuses;
    float _degrees = 0;
};

// A plain list of places.
class SpawnWithResializablePoints : public SpawnShape {
public:
    int MaxSteps() const override { return static_cast<int>(_positions.size()); }
    Vec2 GetPosition(int i) const override { return _positions.at(i); }
    void Describe(Fields& fields);

private:
    std::vector<Vec2> _positions;
};
