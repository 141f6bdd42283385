// Lookups that insist on an answer, searches, and changes to a whole subtree.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

class Graphic;
class Sprite;

namespace Extensions {
void RestoreLocalSettingsToDefault(SceneObject* object);
void ReplicatePositionAndRotation(SceneObject* object, const SceneObject* source);

void VerifyComponent(const SceneObject* object, const void* component, const std::type_info& type);

// These throw when there is nothing to return.
SceneObject* GetChild(const SceneObject* object, std::string_view name);

template <class T>
T* VerifyComponent(const SceneObject* object, T* component) {
    VerifyComponent(object, component, typeid(T));
    return component;
}
template <class T>
T* AsComponent(const SceneObject* object) {
    return VerifyComponent(object, object->GetComponent<T>());
}
template <class T>
T* GetChild(const SceneObject* object, std::string_view name) {
    return AsComponent<T>(GetChild(object, name));
}
template <class T>
T* GetChild(const SceneObject* object) {
    return VerifyComponent(object, object->GetComponentInChildren<T>());
}

template <class T>
T* AddComponentOnce(SceneObject* object) {
    return object->GetOrAddComponent<T>();
}

// These two look at inactive objects as well.
template <class T>
T* GetFirstComponent(const SceneObject* object) {
    return object->GetComponentInChildren<T>(Inactive::Include);
}
template <class T>
void GetComponentsRecursive(const SceneObject* object, std::vector<T*>& result) {
    result = object->GetComponentsInChildren<T>(Inactive::Include);
}

inline SceneObject* FindChild(const SceneObject* object, std::string_view name) {
    return object->Find(name);
}
// Depth first, starting with `current` itself.
SceneObject* FindRecursive(SceneObject* current, std::string_view name);
inline SceneObject* FindChildRecursive(SceneObject* object, std::string_view name) {
    return FindRecursive(object, name);
}

void SetActiveAllChildren(const SceneObject* object, bool active);
inline void ChildSetActive(const SceneObject* object, bool active) {
    SetActiveAllChildren(object, active);
}
// Only the children of that name stay on.
void SelectChild(const SceneObject* object, std::string_view name);
// An object on `exceptLayer` is skipped with all below it.
void SetLayerRecursive(SceneObject* object, int layer, int exceptLayer = -1);

inline SceneObject* GetParent(const SceneObject* object) {
    return object->Parent();
}
inline bool BelongsTo(const SceneObject* object, const SceneObject* other) {
    return object->IsInside(other);
}
inline std::string GetFullPath(const SceneObject* object) {
    return object->Path();
}
// The path down to `object`, from as far up as `condition` holds.
std::string GetPathWhile(const SceneObject* object, const std::function<bool(const SceneObject*)>& condition);

// The picture of the first image at or below `object`, if there is one.
const Sprite* GetSprite(const SceneObject* object);
void SetAlpha(Graphic* graphic, float alpha);

// Only canvases are drawn in an order of their own; the world is sorted by depth.
void SetRendererSortingOrderRecursive(const SceneObject* object, int order);
void AddRendererSortingOrderRecursive(const SceneObject* object, int addOrder);
inline void UpdateRendererSortingOrderRecursive(const SceneObject* object, int baseOrder) {
    AddRendererSortingOrderRecursive(object, baseOrder);
}

// A copy beside the original.
inline SceneObject* CloneTpl(const SceneObject* tpl) {
    return tpl->Clone(tpl->Parent());
}
}  // namespace Extensions
