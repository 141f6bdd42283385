// Bases for components that exist once in a run.
#pragma once

#include "engine/platform/RunScoped.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

// For a component that a scene holds. From the first time that it is found, it outlasts its scene.
template <class T>
class Singleton : public Component {
public:
    // Null while no active object carries a T.
    static T* Instance() {
        Ref<T>& instance = RunScoped<Cache>().instance;
        if (!instance) {
            instance = Scenes::FindComponent<T>();
            if (instance) instance->Object()->KeepAcrossScenes();
        }
        return instance;
    }

private:
    struct Cache {
        Ref<T> instance;
    };
};

// For a component that makes itself on first use.
template <class T>
class LazySingleton : public Component {
public:
    // Made once: after its object is destroyed, the reference stays empty.
    static Ref<T> Instance() {
        Cache& cache = RunScoped<Cache>();
        if (!std::exchange(cache.created, true)) CreateSingleton(cache.instance);
        return cache.instance;
    }

private:
    struct Cache {
        bool created = false;
        Ref<T> instance;
    };

    static void CreateSingleton(Ref<T>& instance) {
        SceneObject* object = SceneObject::Create(TypeName(typeid(T)) + " (singleton)");
        object->KeepAcrossScenes();
        // Asleep until it is cached, so that its Awake can already ask for the instance.
        object->SetActive(false);
        instance = object->AddComponent<T>();
        object->SetActive(true);
    }
};
