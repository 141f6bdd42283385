/*
 * Keeps the roots of all object trees and drives components through their life. Enlist puts a
 * component in _starting; StartNewComponents, run at the head of Update, marks it started and
 * enlists it again, this time in the per-frame lists, which RunList calls and compacts.
 * Destruction is only queued by Doom and carried out by DestroyDoomed. The lists hold Refs, which
 * read as null once their target is deleted, so an entry may outlive its component and is skipped.
 */
#include "engine/scene/World.h"

#include "engine/platform/RunScoped.h"
#include "engine/scene/Component.h"

World& World::Get() {
    return RunScoped<World>();
}

World::~World() {
    for (SceneObject* scene : _scenes) delete scene;
    // The lasting and template roots are made on first use and may still be null here, which
    // delete accepts.
    delete _lastingRoot.Get();
    delete _templateRoot.Get();
}

SceneObject* World::NewRoot(std::string name, bool active) {
    auto* root = new SceneObject(std::move(name));
    root->_isSceneRoot = true;
    root->_activeSelf = root->_activeInHierarchy = active;
    return root;
}

SceneObject* World::AddScene(std::string name) {
    SceneObject* root = _scenes.emplace_back(NewRoot(std::move(name), true));
    // Also true after the active scene has been destroyed, so the next one loaded takes its place.
    if (!_activeRoot) _activeRoot = root;
    return root;
}

SceneObject* World::ActiveRoot() {
    return _activeRoot ? _activeRoot.Get() : LastingRoot();
}

SceneObject* World::LastingRoot() {
    if (!_lastingRoot) _lastingRoot = NewRoot("", true);
    return _lastingRoot;
}

SceneObject* World::TemplateRoot() {
    if (!_templateRoot) _templateRoot = NewRoot("", false);
    return _templateRoot;
}

std::vector<SceneObject*> World::LiveRoots() {
    std::vector<SceneObject*> roots(_scenes.begin(), _scenes.end());
    // While DestroyDoomed is running callbacks, roots already deleted are still in _scenes as
    // null.
    std::erase(roots, nullptr);
    roots.push_back(LastingRoot());
    return roots;
}

// Can be called repeatedly: a list whose bit is set in _listed or _unwanted is passed over. A
// started component with _listed 4 and _unwanted 8 is added to _fixedUpdating alone.
void World::Enlist(Component& component) {
    const auto add = [&](Components& components, List list) {
        if ((component._listed | component._unwanted) & list) return;
        component._listed |= list;
        components.emplace_back(&component);
    };
    if (!component._started) return add(_starting, START);
    add(_fixedUpdating, FIXED_UPDATE);
    add(_updating, UPDATE);
    add(_lateUpdating, LATE_UPDATE);
}

void World::Doom(Component* component) {
    _doomedComponents.emplace_back(component);
}

void World::StartNewComponents() {
    // By index: Start may make more components, which start in this same pass.
    for (size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i];
        if (!component) continue;
        // Cleared even if the component is not live, so that a later Enlist can queue it again.
        component->_listed &= ~START;
        if (!component->_live) continue;
        // Must come before Enlist, which would otherwise put the component back in _starting.
        component->_started = true;
        Enlist(*component);
        component->Invoke(&Component::Start);
    }
    _starting.clear();
}

// Survivors are moved down over the gaps. With A, a deleted entry and C, A stays at 0, C moves to
// 1, kept ends at 2 and the slot at 2 is erased; entries added by callbacks lie past count and
// move up behind C.
void World::RunList(Components& components, List list, void (Component::*callback)()) {
    // Drops those that have gone or been switched off as it goes. What is added meanwhile waits for the next pass.
    const size_t count = components.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        // A copy, because a callback may enlist components and so reallocate the vector.
        const Ref<Component> component = components[i];
        if (!component) continue;
        if (component->_live && !(component->_unwanted & list)) {
            components[kept++] = component;
            component->Invoke(callback);
        } else {
            // Lets Enlist add the component again if it is switched back on. Until this pass the
            // bit stays set, so switching off and on in between makes no second entry.
            component->_listed &= ~list;
        }
    }
    components.erase(components.begin() + kept, components.begin() + count);
}

void World::FixedUpdate() {
    RunList(_fixedUpdating, FIXED_UPDATE, &Component::FixedUpdate);
}

void World::Update() {
    StartNewComponents();
    RunList(_updating, UPDATE, &Component::Update);
}

void World::LateUpdate() {
    RunList(_lateUpdating, LATE_UPDATE, &Component::LateUpdate);
}

void World::End(Component& component) {
    // The flag is set before any callback runs, so OnDestroy is invoked at most once. A component
    // that never woke gets none.
    if (std::exchange(component._ended, true)) return;
    component.Refresh();
    if (component._awake) component.Invoke(&Component::OnDestroy);
}

// An object's own components end first, then its children's trees, and OnDestroyed is raised last.
// The components are walked by index because a callback may add to them.
void World::EndTree(SceneObject& object) {
    for (size_t i = 0; i < object._components.size(); ++i) End(*object._components[i]);
    // A callback may change the children, hence the copy, and may move a child elsewhere, in which
    // case it is spared.
    for (SceneObject* child : std::vector(object._children))
        if (child->_parent == &object) EndTree(*child);
    object.OnDestroyed.RaiseGuarded("OnDestroyed");
}

void World::DestroyDoomed() {
    // A last callback may doom more.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        // Taking the list out first lets callbacks doom more into the emptied one, which the outer
        // loop then handles. Something doomed twice reads as null the second time.
        for (Component* component : std::exchange(_doomedComponents, {})) {
            if (!component) continue;
            End(*component);
            std::erase(component->_object->_components, component);
            delete component;
        }
        for (SceneObject* object : std::exchange(_doomedObjects, {})) {
            if (!object) continue;
            // Every OnDisable, then every OnDestroy, while the whole tree is still there to be looked at.
            object->SetActive(false);
            EndTree(*object);
            delete object;
        }
    }
    std::erase_if(_scenes, [](const Ref<SceneObject>& scene) { return !scene; });
}

// The list is complete before the first message goes out, so components that a callback adds do
// not get that message.
std::vector<Component*> World::ActiveComponents() {
    std::vector<Component*> components;
    for (SceneObject* root : LiveRoots()) root->Collect(components, Inactive::Skip);
    return components;
}

void World::SendFocus(bool hasFocus) {
    for (Component* component : ActiveComponents()) component->Invoke(&Component::OnApplicationFocus, hasFocus);
}

void World::SendPause(bool isPaused) {
    for (Component* component : ActiveComponents()) component->Invoke(&Component::OnApplicationPause, isPaused);
}

void World::SendQuit() {
    for (Component* component : ActiveComponents()) component->Invoke(&Component::OnApplicationQuit);
}

// DestroyDoomed must follow each Destroy, since it is what removes the entry and lets the loop
// advance. Anything the last callbacks create is caught by the loop conditions. The lasting root
// itself stays until the destructor.
void World::DestroyEverything() {
    while (!_scenes.empty()) {
        _scenes.back()->Destroy();
        DestroyDoomed();
    }
    while (!LastingRoot()->_children.empty()) {
        LastingRoot()->_children.back()->Destroy();
        DestroyDoomed();
    }
}
