// Delivers rewards by air: planes leave one after another and drop them in crates along the level's flight paths.
#pragma once

#include "core/time/Timer.h"
#include "progression/airsupport/SupportPlane.h"

class AirSupport : public RewardCarrier {
public:
    // Seconds between two departures.
    static constexpr float DELAY_AROUND_REWARDS = 1.5f;

    void AddPacksReward(Delivery packs) { Load(std::move(packs)); }
    // The deliveries that have not left yet.
    size_t RemainingPacks() const { return Carried(); }

private:
    void Describe(Fields& fields) override { fields("plane", _planePrefab)("paths", _paths); }
    void Update() override;
    SupportPlane* GetOrCreatePlane();

    Template<SupportPlane> _planePrefab;
    std::vector<Ref<FlightPath>> _paths;
    std::vector<Ref<SupportPlane>> _planes;
    Timer _timeToNextReward{DELAY_AROUND_REWARDS};
};
