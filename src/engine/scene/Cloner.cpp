/*
 * Makes a copy in two passes: CopyTree creates each object and component and records the pairs,
 * and only then does Clone copy the fields. The order matters because a field may refer to a
 * component further down the tree, whose twin must exist before Remap can find it. The records
 * outlive the call, so use a new Cloner for each Clone.
 */
#include "engine/scene/Cloner.h"

#include "engine/scene/Component.h"

SceneObject* Cloner::Clone(const SceneObject& original, SceneObject* parent) {
    // The copy stays outside the tree, and so asleep, until every field is in place.
    SceneObject* root = CopyTree(original);
    for (const auto& [from, to] : _originalAndCopy) Fields::Of(*to).CopyFrom(Fields::Of(*from), *this);
    root->Attach(parent);
    root->RefreshActivity();
    return root;
}

Tracked* Cloner::Remap(Tracked* original) const {
    // Null, and whatever lies outside the copied tree, comes back unchanged.
    const auto found = _copies.find(original);
    return found == _copies.end() ? original : found->second;
}

SceneObject* Cloner::CopyTree(const SceneObject& original) {
    auto* copy = new SceneObject(original._name);
    _copies.emplace(&original, copy);
    copy->_tag = original._tag;
    copy->_layer = original._layer;
    copy->_activeSelf = original._activeSelf;
    copy->_position = original._position;
    copy->_rotation = original._rotation;
    copy->_scale = original._scale;
    for (Component* component : original._components) {
        Component* twin = copy->AddComponent(*component->_type);
        twin->_enabled = component->_enabled;
        _copies.emplace(component, twin);
        _originalAndCopy.emplace_back(component, twin);
    }
    for (const SceneObject* child : original._children) CopyTree(*child)->Attach(copy);
    return copy;
}
