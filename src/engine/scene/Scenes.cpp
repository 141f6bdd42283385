/*
 * Builds a scene by cloning its template and moving the clone's children under a new root in
 * World, and answers questions about what is loaded by walking those roots. Calls that look a
 * scene up by name throw std::logic_error when no root bears it.
 */
#include "engine/scene/Scenes.h"

#include "engine/resources/Templates.h"
#include "engine/scene/World.h"

namespace {
SceneObject* RootOf(const std::string& name) {
    for (SceneObject* root : World::Get().SceneRoots())
        if (root && root->Name() == name) return root;
    throw std::logic_error("The scene \"" + name + "\" is not loaded");
}

// The object itself is left out: a root with two children, one of which has a child, gives 3.
int CountBelow(const SceneObject& object) {
    int count = 0;
    for (const SceneObject* child : object.Children()) count += 1 + CountBelow(*child);
    return count;
}
}  // namespace

void Scenes::Load(const std::string& name) {
    // Cloned whole and asleep, so that its objects can refer to each other and all exist when the first one wakes.
    SceneObject* copy = Templates::Get("Scenes/" + name).Clone(World::Get().TemplateRoot());
    SceneObject* root = World::Get().AddScene(name);
    // AddScene makes the root active. Switched off, it takes the children in without waking them
    // one by one.
    root->SetActive(false);
    // Walks a copy of the list, since reparenting changes the original.
    for (SceneObject* object : std::vector(copy->Children())) object->SetParent(root, Keep::LocalPlacement);
    copy->Destroy();
    root->SetActive(true);
}

void Scenes::Unload(const std::string& name) {
    RootOf(name)->Destroy();
}

int Scenes::Count() {
    // An unloaded scene still counts until World::DestroyDoomed drops its root.
    return static_cast<int>(World::Get().SceneRoots().size());
}

void Scenes::SetActive(const std::string& name) {
    World::Get().SetActiveRoot(RootOf(name));
}

std::string Scenes::ActiveName() {
    return World::Get().ActiveRoot()->Name();
}

std::vector<SceneObject*> Scenes::TopObjects() {
    std::vector<SceneObject*> objects;
    for (const SceneObject* root : World::Get().LiveRoots())
        objects.insert(objects.end(), root->Children().begin(), root->Children().end());
    return objects;
}

int Scenes::ObjectCount() {
    int count = 0;
    for (const SceneObject* root : World::Get().LiveRoots()) count += CountBelow(*root);
    return count;
}
