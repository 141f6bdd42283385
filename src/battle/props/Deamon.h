// Little creatures that hop in, one after another, to watch the battle.
#pragma once

#include "battle/spawn/SpawnShape.h"
#include "engine/scene/Component.h"

class FeedbackPlayer;

class Deamon : public Component {
public:
    // The `id`th of its group to jump to its place.
    void Spawn(Vec3 point, int id);

private:
    void OnDisable() override;
};

class DeamonGroupcController : public Component {
    void Describe(Fields& fields) override;
    void Awake() override;

    std::vector<Ref<Deamon>> _deamons;
    SpawnCircle _spawnCircle;
    Ref<FeedbackPlayer> _startFeedback;
    float _yOffset = 0;
};
