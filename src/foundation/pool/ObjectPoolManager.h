// The registry of pools by template.
#pragma once

#include "foundation/scene/Singleton.h"

class ObjectPool;

class ObjectPoolManager : public LazySingleton<ObjectPoolManager> {
public:
    // A pool that is not registered: the caller owns it.
    static ObjectPool* CreateLocalPool(SceneObject* tpl);
    // Throws for an instance that no pool made.
    static SceneObject* ExtractTemplate(const SceneObject* instance);

    ObjectPool* EnsurePoolByTemplate(SceneObject* tpl);
    ObjectPool* EnsurePoolByInstance(const SceneObject* instance) {
        return EnsurePoolByTemplate(ExtractTemplate(instance));
    }

    void DestroyPoolByTemplate(const SceneObject* tpl);
    void DestroyPoolByInstance(const SceneObject* instance) { DestroyPoolByTemplate(ExtractTemplate(instance)); }
    void DestroyAllPools();
    void UnregisterPool(const ObjectPool* pool);

private:
    void OnDestroy() override { DestroyAllPools(); }
    ObjectPool* FindPool(const SceneObject* tpl) const;
    ObjectPool* CreatePool(SceneObject* tpl);

    // By their template's id, which also fixes the order in which they are destroyed.
    std::map<uint64_t, Ref<ObjectPool>> _pools;
};
