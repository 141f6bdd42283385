/*
 * Changes one axis of an object's position or scale, and finds, creates, renames, relayers or
 * destroys objects in a tree. The axis setters share one pattern: read the whole vector, replace
 * one component through With, and write the vector back.
 */
#include "foundation/scene/TransformExtensions.h"

namespace TransformExtensions {
namespace {
// Takes the vector by value, so the caller's stays unchanged. The member pointer picks the axis,
// which lets one function serve x, y and z.
Vec3 With(Vec3 vector, float Vec3::*axis, float value) {
    vector.*axis = value;
    return vector;
}
}  // namespace

void SetPositionX(SceneObject* target, float value) {
    target->SetPosition(With(target->Position(), &Vec3::x, value));
}
void SetPositionY(SceneObject* target, float value) {
    target->SetPosition(With(target->Position(), &Vec3::y, value));
}
void SetPositionZ(SceneObject* target, float value) {
    target->SetPosition(With(target->Position(), &Vec3::z, value));
}

void SetLocalPositionX(SceneObject* target, float value) {
    target->SetLocalPosition(With(target->LocalPosition(), &Vec3::x, value));
}
void SetLocalPositionY(SceneObject* target, float value) {
    target->SetLocalPosition(With(target->LocalPosition(), &Vec3::y, value));
}
void SetLocalPositionZ(SceneObject* target, float value) {
    target->SetLocalPosition(With(target->LocalPosition(), &Vec3::z, value));
}

// Works on the local scale, so the parents' scale still applies on top.
void SetScaleX(SceneObject* target, float value) {
    target->SetLocalScale(With(target->LocalScale(), &Vec3::x, value));
}
void SetScaleY(SceneObject* target, float value) {
    target->SetLocalScale(With(target->LocalScale(), &Vec3::y, value));
}
void SetScaleZ(SceneObject* target, float value) {
    target->SetLocalScale(With(target->LocalScale(), &Vec3::z, value));
}

SceneObject* GetChildOrCreate(SceneObject* owner, const std::string& name, const SceneObject* tpl) {
    // The template is used only when no child has the name, so an existing child is returned as it
    // is, whatever it was made from.
    if (SceneObject* existing = owner->Find(name)) return existing;
    SceneObject* child = tpl->Clone(owner);
    // Without the new name, the next call would not find this child and would clone again.
    child->SetName(name);
    return child;
}

SceneObject* GetChildRecursive(SceneObject* target, std::string_view name) {
    if (target->Children().empty()) return nullptr;
    // Breadth first: the match nearest to the target wins, whereas Extensions::FindRecursive goes
    // depth first and may return a deeper one. The target itself is tested first. Children join at
    // the back, and the front is removed only after they have been added.
    for (std::deque queue{target}; !queue.empty(); queue.pop_front()) {
        SceneObject* next = queue.front();
        if (next->Name() == name) return next;
        queue.insert(queue.end(), next->Children().begin(), next->Children().end());
    }
    return nullptr;
}

void DestroyChilds(const SceneObject* target) {
    std::for_each(target->Children().rbegin(), target->Children().rend(), std::mem_fn(&SceneObject::Destroy));
}

void ClearName(SceneObject* target) {
    std::string name = target->Name();
    // Cuts from the first "(" to the last ")", with whatever is between: "Big Tank (Clone) (2)"
    // becomes "Big Tank ", and the loop below then makes it "BigTank". The npos test is needed
    // because npos is the largest size_t, so a lone "(" would otherwise seem to come before a
    // closing one.
    const size_t open = name.find('('), close = name.rfind(')');
    if (close != name.npos && open < close) name.erase(open, close - open + 1);
    // After an erase `at` stays put, as the text behind has moved up to it; two spaces in a row
    // are both removed.
    for (const std::string_view marker : {"(", ")", "Clone", " "})
        for (size_t at = 0; (at = name.find(marker, at)) != name.npos;) name.erase(at, marker.size());
    target->SetName(std::move(name));
}

// The target keeps its own layer, unlike in Extensions::SetLayerRecursive, and no layer is exempt.
void SetChildLayers(const SceneObject* target, int layer) {
    for (SceneObject* child : target->Children()) {
        child->SetLayer(layer);
        SetChildLayers(child, layer);
    }
}

bool CompareLayers(const SceneObject* target, LayerMask mask) {
    return (Layers::Mask(target->Layer()) & mask) != 0;
}
}  // namespace TransformExtensions
