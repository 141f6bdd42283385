/*
 * Casts against the colliders through PhysicsWorld, which returns hits in no distance order;
 * RaycastAll sorts them and Raycast takes the first.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, LayerMask layers, float maxDistance) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, layers, maxDistance);
    if (hits.empty()) return {};
    return hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, LayerMask layers, float maxDistance) {
    // Unit length makes distances along the ray world units; a zero direction hits nothing.
    const Vec3 direction = Normalized(ray.direction);
    if (direction == Vec3(0)) return {};
    std::vector<RaycastHit> hits = PhysicsWorld::Get().Raycast({ray.origin, direction}, layers, maxDistance);
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}
