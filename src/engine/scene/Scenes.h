// Loads and unloads scenes, and searches them. A scene is the template "Scenes/<name>", whose children become its
// top-level objects.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Scenes {
// Loads beside the scenes that are there. The first one loaded is the active one.
void Load(const std::string& name);
// Its objects go at the end of the frame.
void Unload(const std::string& name);
int Count();

// The active scene takes the objects that are made without a parent.
void SetActive(const std::string& name);
std::string ActiveName();

// The top-level objects of every loaded scene, then those that outlast scenes.
std::vector<SceneObject*> TopObjects();
// All objects in those trees, inactive ones too.
int ObjectCount();

// The first T on an active object.
template <class T>
T* FindComponent() {
    for (const SceneObject* top : TopObjects())
        if (T* found = top->IsActiveSelf() ? top->GetComponentInChildren<T>() : nullptr) return found;
    return nullptr;
}
}  // namespace Scenes
