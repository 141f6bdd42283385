// Templates: trees of objects written in YAML (see docs/engine.md), built once and then cloned.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

// What the handler of a template key can do to the object that the key stands on.
class TemplateObject {
public:
    SceneObject& object;
    FieldLoader& loader;

    // Sets one field of the object's T, which is added when it has none.
    template <class T>
    void SetField(std::string_view field, const Data& value) const {
        Fields::Of(static_cast<Component&>(*object.GetOrAddComponent<T>())).LoadOne(field, value, loader);
    }
};

namespace Templates {
// The template's root object, which is never active: clone it. Null when there is no such file; a file with a mistake
// in it throws a ContentError that names file and line.
SceneObject* Find(std::string_view path);
// Throws when there is no such file too.
SceneObject& Get(std::string_view path);
// Builds a template that is not in a file.
SceneObject& Build(Data data, std::string name);

void RegisterComponent(const ComponentType& type);

// Lets templates name T under `components:`, by its class name.
template <class T>
void Register() {
    RegisterComponent(COMPONENT_TYPE<T>);
}

// Adds a key that any object of a template can have. The handler returns false to leave the value to the key's
// earlier meaning.
using KeyHandler = std::function<bool(const TemplateObject& target, const Data& value)>;
void RegisterKey(std::string key, KeyHandler handler);

// A piece of the work of building a template that can be done before, in a frame of its own.
using Step = std::function<void()>;
// The steps that building the template at `path` can take ahead: its models and the templates that it starts
// from, each a step. None when it is built already.
std::vector<Step> StepsAhead(std::string_view path);
// Gives the steps that a key's value stands for, none when there is nothing to do ahead.
using StepHandler = std::function<std::vector<Step>(const Data& value)>;
void RegisterStepAhead(std::string key, StepHandler handler);
}  // namespace Templates
