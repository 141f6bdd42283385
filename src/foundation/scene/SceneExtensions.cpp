/*
 * Finds objects, components and sprites in the scene tree and changes whole groups of objects at
 * once. Lookups that must succeed report the missing name or type through Error::Verify, while the
 * searches return null. The subtree functions either recurse over the children or gather the
 * canvases below an object, inactive ones included.
 */
#include "foundation/scene/SceneExtensions.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "foundation/log/Error.h"

namespace Extensions {
void RestoreLocalSettingsToDefault(SceneObject* object) {
    object->SetLocalPosition(Vec3(0));
    object->SetLocalRotation(NO_ROTATION);
    object->SetLocalScale(Vec3(1));
}

// The scale stays as it was.
void ReplicatePositionAndRotation(SceneObject* object, const SceneObject* source) {
    object->SetPosition(source->Position());
    object->SetRotation(source->Rotation());
}

void VerifyComponent(const SceneObject* object, const void* component, const std::type_info& type) {
    // The test stands outside Verify so that the path and the type name are built only on failure.
    if (!component) Error::Verify(false, "Object {0} must have component {1}\n", object->Path(), TypeName(type));
}

SceneObject* GetChild(const SceneObject* object, std::string_view name) {
    SceneObject* child = object->Find(name);
    Error::Verify(child, "Child not found {0}", name);
    return child;
}

SceneObject* FindRecursive(SceneObject* current, std::string_view name) {
    // Asks the parent, so a match is whatever Find returns for that name: of two siblings with one
    // name, just that one counts, though the children of the other are still searched. A root has
    // no parent to ask and compares its own name.
    if (current->Parent() ? current->Parent()->Find(name) == current : current->Name() == name) return current;
    for (SceneObject* child : current->Children())
        if (SceneObject* found = FindRecursive(child, name)) return found;
    return nullptr;
}

void SetActiveAllChildren(const SceneObject* object, bool active) {
    // Walks a copy of the list, since switching a child can run component code that adds or
    // removes children.
    for (SceneObject* child : std::vector(object->Children())) child->SetActive(active);
}

void SelectChild(const SceneObject* object, std::string_view name) {
    for (SceneObject* child : std::vector(object->Children())) child->SetActive(child->Name() == name);
}

void SetLayerRecursive(SceneObject* object, int layer, int exceptLayer) {
    if (object->Layer() == exceptLayer) return;
    object->SetLayer(layer);
    for (SceneObject* child : object->Children()) SetLayerRecursive(child, layer, exceptLayer);
}

std::string GetPathWhile(const SceneObject* object, const std::function<bool(const SceneObject*)>& condition) {
    std::string path;
    // Climbs from the object and puts each name in front. For A/B/C with a condition that fails at
    // A, the path grows from "C" to "B/C". If the condition fails at the object itself, the path
    // is empty.
    for (; object && condition(object); object = object->Parent())
        path = object->Name() + (path.empty() ? "" : "/") + path;
    return path;
}

const Sprite* GetSprite(const SceneObject* object) {
    const Image* image = object ? GetFirstComponent<Image>(object) : nullptr;
    return image ? &image->GetSprite() : nullptr;
}

void SetAlpha(Graphic* graphic, float alpha) {
    graphic->SetAlpha(alpha);
}

void SetRendererSortingOrderRecursive(const SceneObject* object, int order) {
    // Gives every canvas the same order, so differences between nested canvases are lost;
    // AddRendererSortingOrderRecursive keeps them.
    for (Canvas* canvas : object->GetComponentsInChildren<Canvas>(Inactive::Include)) canvas->SetSortingOrder(order);
}

void AddRendererSortingOrderRecursive(const SceneObject* object, int addOrder) {
    for (Canvas* canvas : object->GetComponentsInChildren<Canvas>(Inactive::Include))
        canvas->SetSortingOrder(canvas->SortingOrder() + addOrder);
}
}  // namespace Extensions
