// Gives pooled instances back after a delay in game time. The session owns one and updates it every frame;
// the newest one serves Assets::Release(instance, delay).
#pragma once

#include <compare>
#include <set>

#include "engine/scene/Ref.h"

class SceneObject;

struct AssetReleaseItem {
    double Time = 0;
    uint64_t AssetId = 0;
    Ref<SceneObject> Asset;

    bool operator<(const AssetReleaseItem& other) const {
        return std::pair(Time, AssetId) < std::pair(other.Time, other.AssetId);
    }
};

class AssetReleaseScheduler : public Tracked {
public:
    AssetReleaseScheduler();
    AssetReleaseScheduler(const AssetReleaseScheduler&) = delete;

    // Empty while there is no session.
    static Ref<AssetReleaseScheduler> Current();

    void Schedule(SceneObject* instance, float delay);
    // Releases all that is due, earliest first.
    void Update();

private:
    std::set<AssetReleaseItem> _assetsToRelease;
};
