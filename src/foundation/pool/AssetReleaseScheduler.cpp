#include "foundation/pool/AssetReleaseScheduler.h"

#include "engine/platform/RunScoped.h"
#include "foundation/pool/Assets.h"

AssetReleaseScheduler::AssetReleaseScheduler() {
    RunScoped<Ref<AssetReleaseScheduler>>() = this;
}

Ref<AssetReleaseScheduler> AssetReleaseScheduler::Current() {
    return RunScoped<Ref<AssetReleaseScheduler>>();
}

void AssetReleaseScheduler::Schedule(SceneObject* instance, float delay) {
    if (instance) _assetsToRelease.insert({Time::Now() + delay, instance->Id(), instance});
}

void AssetReleaseScheduler::Update() {
    while (!_assetsToRelease.empty() && _assetsToRelease.begin()->Time <= Time::Now()) {
        // Off the list first, so that a release that throws is not tried again every frame.
        const AssetReleaseItem due = _assetsToRelease.extract(_assetsToRelease.begin()).value();
        Assets::Release(due.Asset.Get());
    }
}
