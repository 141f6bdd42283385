// A crate that sinks to the ground, bursts into pick-ups and is gone.
#pragma once

#include "progression/airsupport/RewardCarrier.h"

class FeedbackPlayer;
class LootSpawner;

class LootBox : public RewardCarrier {
public:
    void Fall(RewardsPack pack, Vec3 landingPoint);

private:
    void Describe(Fields& fields) override;
    Routine FallTo(Vec3 landingPoint);
    void SpawnLoot(const RewardsPack& pack);

    // Units a second.
    float _fallSpeed = 5;
    Ref<FeedbackPlayer> _startFeedback;
    Ref<FeedbackPlayer> _finishFeedback;
    Ref<LootSpawner> _lootSpawner;
    Ref<SceneObject> _shadow;
};
