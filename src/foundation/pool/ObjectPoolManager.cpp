/*
 * Maps each template's id to its pool, and makes the pool on first demand. An instance leads back
 * to its pool through the TemplateReference that ObjectPool put on it. CreatePool ties each
 * registered pool to its object's OnDestroyed, so the entry goes even when something else destroys
 * the pool.
 */
#include "foundation/pool/ObjectPoolManager.h"

#include "foundation/log/Error.h"
#include "foundation/pool/ObjectPool.h"

ObjectPool* ObjectPoolManager::CreateLocalPool(SceneObject* tpl) {
    return SceneObject::Create(tpl->Name() + " Pool")->AddComponent<ObjectPool>()->Init(tpl);
}

SceneObject* ObjectPoolManager::ExtractTemplate(const SceneObject* instance) {
    const auto* reference = instance->GetComponent<TemplateReference>();
    Error::Verify(reference && reference->Template, "{0} doesn't belong to any pool", instance->Name());
    return reference->Template;
}

ObjectPool* ObjectPoolManager::FindPool(const SceneObject* tpl) const {
    const auto found = _pools.find(tpl->Id());
    // An entry whose Ref is empty also gives null, and EnsurePoolByTemplate then puts a new pool
    // in its place.
    return found == _pools.end() ? nullptr : found->second.Get();
}

ObjectPool* ObjectPoolManager::EnsurePoolByTemplate(SceneObject* tpl) {
    Error::Verify(tpl, "Asset is null, it cant be instantiated");
    ObjectPool* pool = FindPool(tpl);
    return pool ? pool : CreatePool(tpl);
}

ObjectPool* ObjectPoolManager::CreatePool(SceneObject* tpl) {
    ObjectPool* pool = CreateLocalPool(tpl);
    pool->Object()->OnDestroyed.Connect(this, [this, pool] { UnregisterPool(pool); });
    return _pools[tpl->Id()] = pool;
}

void ObjectPoolManager::UnregisterPool(const ObjectPool* pool) {
    // Matches the pool and not the template's id, so an old pool that reports late cannot remove
    // its successor.
    std::erase_if(_pools, [pool](const auto& entry) { return entry.second == pool; });
}

void ObjectPoolManager::DestroyPoolByTemplate(const SceneObject* tpl) {
    ObjectPool* pool = FindPool(tpl);
    if (!pool) return;
    pool->Destroy();
    UnregisterPool(pool);
}

void ObjectPoolManager::DestroyAllPools() {
    // Emptying the map first keeps UnregisterPool from erasing entries under this loop.
    for (const auto& [id, pool] : std::exchange(_pools, {}))
        if (pool) pool->Destroy();
}
