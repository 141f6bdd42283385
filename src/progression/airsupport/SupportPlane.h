// A cargo plane, which drops one crate at each marked point of its path for as long as it has any.
#pragma once

#include "progression/airsupport/LootBox.h"

class PathFollower;

class FlightPath : public Component {
public:
    std::vector<Vec3> Points;
    // Shares of the way from the first point to the last, rising.
    std::vector<float> RewardPoints;

private:
    void Describe(Fields& fields) override { fields("points", Points)("rewardPoints", RewardPoints); }
};

class SupportPlane : public RewardCarrier {
public:
    void Init(const Delivery& reward, const FlightPath* path);
    void Fly() { _view->SetActive(true); }
    bool IsFree() const { return !_view->IsActiveSelf(); }

private:
    void Describe(Fields& fields) override;
    void Update() override;
    void Drop();

    // The model with its trails; on only during a flight.
    Ref<SceneObject> _view;
    Ref<PathFollower> _follower;
    Ref<SceneObject> _lootBoxSpawnPoint;
    Template<LootBox> _lootBoxPrefab;
    std::deque<float> _pointsAhead;
};
