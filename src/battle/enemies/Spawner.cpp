/*
 * Lays the spawn circle out as world positions and draws a random one from those still free.
 */
#include "battle/enemies/Spawner.h"

#include "engine/math/Random.h"

std::vector<Vec3> Spawner::GetAllSpawnPositions() const {
    std::vector<Vec3> positions;
    for (int i = 0; i < _spawnCircle.MaxSteps(); ++i) {
        const Vec2 point = _spawnCircle.GetPosition(i);
        // The circle's second coordinate becomes world z; height is the spawner's own.
        positions.emplace_back(point.x, Object()->Position().y, point.y);
    }
    return positions;
}

std::optional<Vec3> Spawner::GetRandomFreePosition() const {
    if (_freePositions.empty()) return std::nullopt;
    return _freePositions[Random::Range(0, static_cast<int>(_freePositions.size()))];
}
