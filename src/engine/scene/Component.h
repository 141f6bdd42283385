// The base of all behaviour in the scene.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/platform/Time.h"
#include "engine/scene/Event.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Routine.h"

class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Set once the constructor has run.
    SceneObject* Object() const { return _object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the tree: between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _live; }

    // Removes this component alone, at the end of the frame. Object()->Destroy() removes the whole object.
    void DestroyComponent();

    // Runs the routine at once up to its first wait. It stops when the object is deactivated or destroyed; on an
    // inactive object it does not start, and that is an error.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const {
        return _object->GetComponent<T>();
    }
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return _object->GetComponentInChildren<T>(inactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return _object->GetComponentsInChildren<T>(inactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        return _object->GetComponentInParent<T>();
    }

    // Lists the fields that a template sets and a clone copies: `fields("glow", _glow)("hangTime", _hangTime);`
    // A derived class calls its base's first.
    virtual void Describe(Fields&) {}

private:
    friend class Cloner;
    friend class SceneObject;
    friend class World;

    // Once, when the object is first active in the tree (inside instantiation), even while the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void Start() {}
    // The defaults take the component off the list that they were called from.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    // Only if Awake has run.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}
    // This object or an ancestor has a new parent.
    virtual void OnReparented(Keep) {}
    // A child was moved in, moved out, or given another place among its siblings.
    virtual void OnChildrenChanged() {}
    // From SceneObject::SendMessage: animation events, the pool's notices.
    virtual void OnMessage(std::string_view /*message*/) {}

    // Calls a callback; an exception from it is logged and ends that call only.
    template <class... Args>
    void Invoke(void (Component::*callback)(Args...), std::type_identity_t<Args>... args) {
        try {
            (this->*callback)(args...);
        } catch (...) {
            ReportFailure();
        }
    }
    void ReportFailure() const;
    // Brings Awake, OnEnable and OnDisable in line with the flags.
    void Refresh();

    SceneObject* _object = nullptr;
    const ComponentType* _type = nullptr;
    std::vector<RoutineHandle> _routines;
    bool _enabled = true;
    bool _awake = false;
    bool _live = false;
    bool _started = false;
    bool _ended = false;
    // One bit for each of the World's lists: those that the component is on, and those it has no callback for.
    uint8_t _listed = 0;
    uint8_t _unwanted = 0;
};
