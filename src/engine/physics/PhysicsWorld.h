// The colliders and rigid bodies that are switched on. The engine's own business: game code wants Physics.h.
//
// Work is done on demand: a collider is placed when something asks about it, triggers are tested only for colliders
// that have a listener and only when one of a pair has moved, and the solver runs only while a body is awake.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Physics.h"

class Rigidbody;

class PhysicsWorld : public Tracked {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    static PhysicsWorld& Get();

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void Invalidate(const Collider& collider);
    void SetSimulated(Rigidbody& body, bool simulated);

    std::vector<RaycastHit> Raycast(const Ray& ray, LayerMask layers, float maxDistance);

private:
    struct Backend;
    struct Entry;

    void Step();
    void Simulate();
    void RaiseTriggers();

    std::unique_ptr<Backend> _backend;
    std::vector<std::unique_ptr<Entry>> _entries;
    std::vector<Rigidbody*> _simulated;
};
