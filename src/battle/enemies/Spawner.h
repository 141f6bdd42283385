// The base of the enemy spawners: a circle of places around the world's axis, and those of them that are free.
#pragma once

#include <optional>

#include "battle/spawn/SpawnShape.h"
#include "engine/scene/Component.h"

class Spawner : public Component {
public:
    std::vector<Vec3> GetAllSpawnPositions() const;
    // It stays free until the caller takes it.
    std::optional<Vec3> GetRandomFreePosition() const;

protected:
    void Describe(Fields& fields) override { fields("spawnCircle", _spawnCircle); }
    void Awake() override { FreeAllPositions(); }
    void FreeAllPositions() { _freePositions = GetAllSpawnPositions(); }

    SpawnCircle _spawnCircle;
    std::vector<Vec3> _freePositions;
};
