// Questions to the colliders of the scene. Answers reflect where objects are now, not at the last fixed step.
#pragma once

#include <limits>
#include <optional>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

namespace Physics {
inline constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

// The nearest collider on those layers, triggers included. A ray does not hit a collider that it starts inside.
std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers = Layers::ALL, float maxDistance = UNLIMITED);
// Every one of them, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, LayerMask layers = Layers::ALL, float maxDistance = UNLIMITED);
}  // namespace Physics
