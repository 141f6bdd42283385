// Small changes to an object's placement and children.
#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace TransformExtensions {
void SetPositionX(SceneObject* target, float value);
void SetPositionY(SceneObject* target, float value);
void SetPositionZ(SceneObject* target, float value);
void SetLocalPositionX(SceneObject* target, float value);
void SetLocalPositionY(SceneObject* target, float value);
void SetLocalPositionZ(SceneObject* target, float value);
void SetScaleX(SceneObject* target, float value);
void SetScaleY(SceneObject* target, float value);
void SetScaleZ(SceneObject* target, float value);

// The child of that name, made from `tpl` when there is none.
SceneObject* GetChildOrCreate(SceneObject* owner, const std::string& name, const SceneObject* tpl);
// Breadth first, starting with `target` itself; nothing for a target without children.
SceneObject* GetChildRecursive(SceneObject* target, std::string_view name);
void DestroyChilds(const SceneObject* target);
// "Big Boss (2)" becomes "BigBoss".
void ClearName(SceneObject* target);
// Every descendant, but not `target` itself.
void SetChildLayers(const SceneObject* target, int layer);
bool CompareLayers(const SceneObject* target, LayerMask mask);
}  // namespace TransformExtensions

namespace GameObjectExtensions {
using TransformExtensions::CompareLayers;

template <class T>
T* GetOrCreate(SceneObject* object) {
    return object->GetOrAddComponent<T>();
}
inline void SetParent(SceneObject* object, SceneObject* parent, bool worldPosStays) {
    object->SetParent(parent, worldPosStays ? Keep::WorldPlacement : Keep::LocalPlacement);
}
inline void Show(SceneObject* object) {
    object->SetActive(true);
}
inline void Hide(SceneObject* object) {
    object->SetActive(false);
}
}  // namespace GameObjectExtensions
