// Owns every object, scene by scene, and calls the components through the frame. The engine's own business:
// game code wants Scenes.h.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"

class World {
public:
    enum List : uint8_t { START = 1, FIXED_UPDATE = 2, UPDATE = 4, LATE_UPDATE = 8 };

    static World& Get();
    ~World();

    // Each scene hangs from an unseen root that bears its name.
    SceneObject* AddScene(std::string name);
    const std::vector<Ref<SceneObject>>& SceneRoots() const { return _scenes; }
    SceneObject* ActiveRoot();
    void SetActiveRoot(SceneObject* root) { _activeRoot = root; }
    SceneObject* LastingRoot();
    // Inactive, so that templates never wake.
    SceneObject* TemplateRoot();
    // The roots of the loaded scenes, then the lasting one.
    std::vector<SceneObject*> LiveRoots();

    uint64_t NextObjectId() { return ++_lastObjectId; }
    void Enlist(Component& component);
    void Doom(SceneObject* object) { _doomedObjects.emplace_back(object); }
    void Doom(Component* component);

    void StartNewComponents();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void DestroyDoomed();

    void SendFocus(bool hasFocus);
    void SendPause(bool isPaused);
    void SendQuit();
    // The scenes go first, newest first, then the objects that outlast scenes.
    void DestroyEverything();

private:
    using Components = std::vector<Ref<Component>>;

    static SceneObject* NewRoot(std::string name, bool active);
    static void RunList(Components& components, List list, void (Component::*callback)());
    static void End(Component& component);
    static void EndTree(SceneObject& object);
    std::vector<Component*> ActiveComponents();

    uint64_t _lastObjectId = 0;
    // The roots are owned.
    std::vector<Ref<SceneObject>> _scenes;
    Ref<SceneObject> _lastingRoot;
    Ref<SceneObject> _templateRoot;
    Ref<SceneObject> _activeRoot;

    Components _starting, _fixedUpdating, _updating, _lateUpdating;
    std::vector<Ref<SceneObject>> _doomedObjects;
    Components _doomedComponents;
};
