/*
 * Loads and clones templates through the engine, and routes pooled objects to the pool manager.
 * Reuse finds the pool by template, whereas a release finds it through the instance itself, so
 * callers never name a pool. A delayed release goes to the current scheduler, which makes the
 * immediate call when the time comes.
 */
#include "foundation/pool/Assets.h"

#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "foundation/log/Error.h"
#include "foundation/pool/AssetReleaseScheduler.h"
#include "foundation/pool/ObjectPool.h"
#include "foundation/pool/ObjectPoolManager.h"

SceneObject* Assets::FindTemplate(std::string_view path) {
    return Templates::Find(path);
}

std::vector<SceneObject*> Assets::TemplatesUnder(std::string_view path) {
    std::vector<SceneObject*> templates;
    for (const std::string& file : Resources::List(path, ".yaml")) templates.push_back(&Templates::Get(file));
    return templates;
}

SceneObject* Assets::Copy(const SceneObject* tpl, SceneObject* parent) {
    if (!tpl) throw std::logic_error("Asset is null, it cant be instantiated");
    return tpl->Clone(parent);
}

// The first reuse of a template also creates its pool. A null template throws in
// EnsurePoolByTemplate.
SceneObject* Assets::ReuseObject(SceneObject* tpl) {
    return ObjectPoolManager::Instance()->EnsurePoolByTemplate(tpl)->Reuse();
}

void Assets::Release(SceneObject* instance) {
    if (instance) ObjectPoolManager::Instance()->EnsurePoolByInstance(instance)->Release(instance);
}

void Assets::Release(SceneObject* instance, float delay) {
    AssetReleaseScheduler::Current()->Schedule(instance, delay);
}

void Assets::DestroyPoolByTemplate(const SceneObject* tpl) {
    ObjectPoolManager::Instance()->DestroyPoolByTemplate(tpl);
}

void Assets::ThrowNotFound(std::string_view path) {
    throw NullResourcesLoadException(fmt::format("File {} not found.", path));
}

// A logic_error, whereas ThrowNotFound's exception is a runtime_error: a handler for one does not
// catch the other.
void Assets::ThrowNothingToCreate(std::string_view path) {
    throw std::logic_error(fmt::format("Asset at path \"{}\" not found", path));
}
