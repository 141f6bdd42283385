// Copies a tree of objects, pointing the references inside it at the copy.
#pragma once

#include <unordered_map>

#include "engine/scene/Fields.h"

class Cloner final : public FieldRemapper {
public:
    SceneObject* Clone(const SceneObject& original, SceneObject* parent);
    Tracked* Remap(Tracked* original) const override;

private:
    SceneObject* CopyTree(const SceneObject& original);

    std::unordered_map<const Tracked*, Tracked*> _copies;
    std::vector<std::pair<Component*, Component*>> _originalAndCopy;
};
