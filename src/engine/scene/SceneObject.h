// A node of the scene tree: a name, a transform, ordered children and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Event.h"

class Component;

// Whether a search looks at objects that are switched off.
enum class Inactive { Skip, Include };
// What a reparented object keeps.
enum class Keep { LocalPlacement, WorldPlacement };

// How to make another component of one class.
struct ComponentType {
    const std::type_info& info;
    Component* (*create)();
};

template <class T>
inline constexpr ComponentType COMPONENT_TYPE{typeid(T), []() -> Component* { return new T; }};

class SceneObject final : public Tracked {
public:
    // Raised when the object goes, after its components' OnDestroy.
    Event<> OnDestroyed;

    // A new empty object, at the top of the active scene unless it is given a parent.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    // A copy of this object or template and all below it, with its inner references pointing into the copy. It has
    // the same name and local placement, and is awake on return if it is active in the tree.
    SceneObject* Clone(SceneObject* parent = nullptr) const;
    // The object lives on to the end of the frame.
    void Destroy();
    // Destroy() has been called on it or on an ancestor.
    bool IsDoomed() const;
    // Moves the object to the top of the scene that is never unloaded.
    void KeepAcrossScenes();

    // Grows with each object made.
    uint64_t Id() const { return _id; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the top of the scene down to here, joined with "/".
    std::string Path() const;
    // See Layers.h.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // None at the top of a scene.
    SceneObject* Parent() const { return _parent && !_parent->_isSceneRoot ? _parent : nullptr; }
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPlacement);
    // Copy the list before a loop that reparents or adds children.
    const std::vector<SceneObject*>& Children() const { return _children; }
    int SiblingIndex() const;
    // Clamped to the siblings that there are.
    void SetSiblingIndex(int index);
    // A descendant by name or "A/B" path; "." is this object and ".." its parent.
    SceneObject* Find(std::string_view path) const;
    // True for `ancestor` itself too.
    bool IsInside(const SceneObject* ancestor) const;

    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * RIGHT_AXIS; }
    Vec3 Up() const { return Rotation() * UP_AXIS; }
    Vec3 Forward() const { return Rotation() * FORWARD_AXIS; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

    Mat4 LocalToParent() const;
    // Cached until the object or an ancestor moves.
    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(COMPONENT_TYPE<T>));
    }
    Component* AddComponent(const ComponentType& type);
    const std::vector<Component*>& Components() const { return _components; }

    // Searches match base classes and interfaces too, go in tree order and start with this object.
    template <class T>
    T* GetComponent() const {
        for (Component* component : _components)
            if (T* match = dynamic_cast<T*>(component)) return match;
        return nullptr;
    }

    template <class T>
    T* GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    template <class T>
    T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !_parent ? own : _parent->GetComponentInParent<T>();
    }

    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = GetComponent<T>();
        for (const SceneObject* child : _children)
            if (!found && child->IsSearched(inactive)) found = child->GetComponentInChildren<T>(inactive);
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        Collect(found, inactive);
        return found;
    }

    // Calls OnMessage on each of this object's components.
    void SendMessage(std::string_view message);

private:
    friend class Cloner;
    friend class World;

    explicit SceneObject(std::string name);

    bool IsSearched(Inactive inactive) const { return _activeSelf || inactive == Inactive::Include; }

    template <class T>
    void Collect(std::vector<T*>& found, Inactive inactive) const {
        for (Component* component : _components)
            if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
        for (const SceneObject* child : _children)
            if (child->IsSearched(inactive)) child->Collect(found, inactive);
    }

    void Attach(SceneObject* parent);
    void Detach();
    void Moved();
    void TellReparented(Keep keep);
    void TellChildrenChanged();
    void RefreshActivity();
    void UpdateActiveFlags(std::vector<Component*>& affected);

    uint64_t _id;
    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isSceneRoot = false;
    bool _doomed = false;

    SceneObject* _parent = nullptr;
    // Both owned.
    std::vector<SceneObject*> _children;
    std::vector<Component*> _components;

    Vec3 _position{0};
    Quat _rotation = NO_ROTATION;
    Vec3 _scale{1};
    mutable Mat4 _localToWorld{1};
    mutable bool _matrixIsStale = true;
};
