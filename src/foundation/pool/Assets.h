// How game code loads templates, makes objects from them, and takes and gives back pooled ones.
// T is SceneObject, or a component that the template has on its root.
#pragma once

#include "engine/resources/Templates.h"
#include "engine/scene/Component.h"

template <class T>
concept SceneAsset = std::derived_from<T, Tracked>;

class Assets {
public:
    // Throws NullResourcesLoadException when there is no such template, or it has no T.
    template <class T = SceneObject>
    static T* Load(std::string_view path) {
        T* asset = As<T>(FindTemplate(path));
        if (!asset) ThrowNotFound(path);
        return asset;
    }

    // Every template under `path` that has a T; throws when there is none.
    template <class T = SceneObject>
    static std::vector<T*> LoadAll(std::string_view path) {
        std::vector<T*> assets;
        for (SceneObject* tpl : TemplatesUnder(path))
            if (T* asset = As<T>(tpl)) assets.push_back(asset);
        if (assets.empty()) ThrowNotFound(path);
        return assets;
    }

    // Spreads the work over frames: what building the template can do ahead comes a step a frame, then the rest.
    template <class T = SceneObject>
    static Task<T*> LoadAsync(std::string path) {
        co_await NextFrame();
        for (const Templates::Step& step : Templates::StepsAhead(path)) {
            step();
            co_await NextFrame();
        }
        co_return Load<T>(path);
    }

    // The copy keeps the template's local placement.
    template <SceneAsset T>
    static T* Create(T* tpl, SceneObject* parent = nullptr) {
        return As<T>(Copy(ObjectOf(tpl), parent));
    }
    template <class T>
    static T* Create(const Ref<T>& tpl, SceneObject* parent = nullptr) {
        return Create(tpl.Get(), parent);
    }
    template <class T = SceneObject>
    static T* Create(std::string_view path, SceneObject* parent = nullptr) {
        T* tpl = As<T>(FindTemplate(path));
        if (!tpl) ThrowNothingToCreate(path);
        return Create(tpl, parent);
    }

    template <class T = SceneObject>
    static Task<T*> CreateAsync(std::string path) {
        T* tpl = co_await LoadAsync<T>(path);
        co_return Create(tpl);
    }

    // These copies outlast their scene.
    template <SceneAsset T>
    static T* CreateImmortal(T* tpl) {
        T* copy = Create(tpl);
        ObjectOf(copy)->KeepAcrossScenes();
        return copy;
    }
    template <class T = SceneObject>
    static T* CreateImmortal(std::string_view path) {
        return CreateImmortal(Load<T>(path));
    }
    template <class T = SceneObject>
    static Task<T*> CreateImmortalAsync(std::string path) {
        T* tpl = co_await LoadAsync<T>(path);
        co_return CreateImmortal(tpl);
    }

    // An active instance from the template's pool. It is wherever its last user left it.
    template <class T>
    static T* Reuse(T* tpl) {
        return As<T>(ReuseObject(ObjectOf(tpl)));
    }
    template <class T>
    static T* Reuse(const Ref<T>& tpl) {
        return Reuse(tpl.Get());
    }
    // Reuse, placed in the world.
    template <class T>
    static T* Reuse(const Ref<T>& tpl, Vec3 position, Quat rotation = NO_ROTATION) {
        T* instance = Reuse(tpl);
        ObjectOf(instance)->SetPosition(position);
        ObjectOf(instance)->SetRotation(rotation);
        return instance;
    }

    // A null instance is ignored.
    static void Release(SceneObject* instance);
    static void Release(const Component* instance) { Release(ObjectOf(instance)); }
    // After `delay` seconds of game time. Needs the session.
    static void Release(SceneObject* instance, float delay);
    static void Release(const Component* instance, float delay) { Release(ObjectOf(instance), delay); }

    static void DestroyPoolByTemplate(const SceneObject* tpl);

private:
    static SceneObject* ObjectOf(SceneObject* object) { return object; }
    static SceneObject* ObjectOf(const Component* component) { return component ? component->Object() : nullptr; }

    template <class T>
    static T* As(SceneObject* object) {
        if constexpr (std::same_as<T, SceneObject>) {
            return object;
        } else {
            return object ? object->GetComponent<T>() : nullptr;
        }
    }

    static SceneObject* FindTemplate(std::string_view path);
    static std::vector<SceneObject*> TemplatesUnder(std::string_view path);
    static SceneObject* Copy(const SceneObject* tpl, SceneObject* parent);
    static SceneObject* ReuseObject(SceneObject* tpl);
    [[noreturn]] static void ThrowNotFound(std::string_view path);
    [[noreturn]] static void ThrowNothingToCreate(std::string_view path);
};
