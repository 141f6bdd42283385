// The shapes that rays hit, triggers notice and rigid bodies rest on. They follow their object's placement and scale.
//
//     components:
//       BoxCollider: {size: [2, 1, 2], center: [0, 0.5, 0]}
//       SphereCollider: {radius: 0.4, isTrigger: true}
#pragma once

#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"

class Collider;

// What a component derives from, besides Component, to hear when a collider on its object starts to touch another.
// One of the two must be a trigger; neither needs a rigid body. Checked at each fixed step.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& other) = 0;

protected:
    ~TriggerListener() = default;
};

// A collider as it stands in the world.
struct Volume {
    enum class Kind { Box, Sphere, Capsule };

    Bounds GetBounds() const;

    Kind kind = Kind::Box;
    // Along its own axes; x is the radius of a sphere or capsule.
    Vec3 halfSize{0};
    Vec3 center{0};
    Quat rotation = NO_ROTATION;
};

class Collider : public Component {
public:
    // A trigger stops no rigid body.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }
    // In the object's own space.
    Vec3 Center() const { return _center; }

    Volume GetVolume() const;
    Bounds GetBounds() const { return GetVolume().GetBounds(); }

    void Describe(Fields& fields) override { fields("center", _center)("isTrigger", _isTrigger); }

protected:
    // Call it when the shape has changed.
    void Reshaped();

private:
    // The kind and half size at that world scale.
    virtual Volume Shape(Vec3 scale) const = 0;
    void OnEnable() final;
    void OnDisable() final;

    Vec3 _center{0};
    bool _isTrigger = false;
};

class BoxCollider : public Collider {
public:
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);
    void Describe(Fields& fields) override;

private:
    Volume Shape(Vec3 scale) const override;

    Vec3 _size{1};
};

class SphereCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void Describe(Fields& fields) override;

private:
    Volume Shape(Vec3 scale) const override;

    float _radius = 0.5f;
};

// Upright in its object's space. The height includes both caps.
class CapsuleCollider : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    Volume Shape(Vec3 scale) const override;

    float _radius = 0.5f;
    float _height = 2;
};
