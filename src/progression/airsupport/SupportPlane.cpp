/*
 * Flies cargo along a path and drops crates at marked shares of the way. Init loads the packs and
 * puts the follower back at the start, and Update does the dropping while the view is active.
 * Switching the view off at the end is also what marks the plane as free for another flight.
 */
#include "progression/airsupport/SupportPlane.h"

#include "battle/level/Level.h"
#include "battle/props/PathFollower.h"
#include "core/G.h"
#include "engine/render/effects/Beam.h"
#include "foundation/pool/Assets.h"

void SupportPlane::Describe(Fields& fields) {
    fields("view", _view)("follower", _follower);
    fields("lootBoxSpawnPoint", _lootBoxSpawnPoint)("lootBox", _lootBoxPrefab);
}

void SupportPlane::Init(const Delivery& reward, const FlightPath* path) {
    // One load for each pack, so that each Unload in Drop yields a delivery of exactly one pack
    // and front() takes all of it.
    for (const RewardsPack& pack : reward) Load({pack});
    _pointsAhead.assign(path->RewardPoints.begin(), path->RewardPoints.end());
    _follower->SetPoints(path->Points);
    _follower->SetPercent(0);
    // Inactive ones are included because a reused plane's view is still off here; its old trails
    // must not show on the new path.
    for (Beam* trail : GetComponentsInChildren<Beam>(Inactive::Include)) trail->ClearTrail();
}

void SupportPlane::Update() {
    if (IsFree()) return;
    Object()->SetRotation(LookRotation(_follower->Heading()));
    // At most one mark is used a frame: with marks at 0.3 and 0.6, a jump from 0.2 to 0.7 drops
    // one crate now and the other on the next frame.
    if (Carried() > 0 && !_pointsAhead.empty() && _follower->Percent() >= _pointsAhead.front()) {
        _pointsAhead.pop_front();
        Drop();
    }
    // At the end of the path the packs left over are dropped together, so none stays aboard a
    // hidden plane.
    if (_follower->Percent() < 1) return;
    while (Carried() > 0) Drop();
    _view->SetActive(false);
}

void SupportPlane::Drop() {
    SceneObject* level = G::GetLevel()->Object();
    LootBox* box = Assets::Create(_lootBoxPrefab, level);
    box->Object()->SetPosition(_lootBoxSpawnPoint->Position());
    box->Fall(Unload().front(), {Object()->Position().x, level->Position().y, Object()->Position().z});
}
