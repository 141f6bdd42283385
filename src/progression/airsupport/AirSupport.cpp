/*
 * Sends off waiting deliveries one at a time, oldest first. Each time the timer completes, a plane
 * takes one delivery and a random path, and is shown only after it has been set up. Hidden planes
 * are reused, and a new one is made only when none is free.
 */
#include "progression/airsupport/AirSupport.h"

#include "engine/math/Random.h"
#include "foundation/pool/Assets.h"

void AirSupport::Update() {
    // With nothing waiting the timer stands still and keeps the time it has already counted.
    if (RemainingPacks() == 0) return;
    _timeToNextReward.Tick(Time::Delta());
    if (!_timeToNextReward.IsCompleted()) return;

    _timeToNextReward.Reset();
    SupportPlane* plane = GetOrCreatePlane();
    plane->Init(Unload(), _paths.at(Random::Range(0, static_cast<int>(_paths.size()))));
    plane->Fly();
}

SupportPlane* AirSupport::GetOrCreatePlane() {
    for (SupportPlane* plane : _planes)
        if (plane->IsFree()) return plane;
    return _planes.emplace_back(Assets::Create(_planePrefab, Object()));
}
