/*
 * Builds trees of scene objects from YAML and keeps them for cloning. Find looks a path up in the
 * run's Library and otherwise runs a Builder on its data: the Builder creates the root, or clones
 * the template named by `from` by way of Find again, then applies the keys, and finally resolves
 * links. Component types and key handlers have to be registered before a template that uses them
 * is built. StepsAhead walks the same data without building anything, to list work that can be
 * done early.
 */
#include "engine/resources/Templates.h"

#include <charconv>

#include "engine/resources/Resources.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace {
// From `exposes:`: a key given to an object is handed on to one of its descendants.
struct ExposedKey {
    // With `exposes: {title: Label/text}`, name is "title", path is "Label" and key is "text".
    std::string name;
    std::string path;
    std::string key;
};

struct Library {
    std::map<std::string, const ComponentType*, std::less<>> componentTypes;
    std::map<std::string, std::vector<Templates::KeyHandler>, std::less<>> keys;
    std::map<std::string, Templates::StepHandler, std::less<>> stepsAhead;
    std::map<std::string, Ref<SceneObject>, std::less<>> built;
    // The templates whose Find is still running, which is how a `from` that leads back to itself
    // is noticed.
    std::set<std::string, std::less<>> beingBuilt;
    std::unordered_map<uint64_t, std::vector<ExposedKey>> exposedByObject;
    // Components may keep pointers into the data that they were loaded from.
    std::deque<Data> fileless;
};

Library& TheLibrary() {
    return RunScoped<Library>();
}

// "A/B/c" gives "A/B" and "c"; "c" gives "." and "c".
std::pair<std::string, std::string> SplitLast(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == path.npos) return {".", path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

// The steps ahead of the object `data` and of its children.
void CollectSteps(const Library& library, const Data& data, std::set<std::string>& seen,
                  std::vector<Templates::Step>& steps) {
    if (!data.IsMap()) return;
    for (const Data& entry : data.Entries()) {
        if (entry.Key() == "children") {
            for (const Data& child : entry.Entries()) CollectSteps(library, child, seen, steps);
            continue;
        }
        // A scalar key with the same value counts once, so ten uses of one base give one step.
        // This also ends the recursion when templates start from each other.
        if (entry.IsScalar() && seen.contains(entry.Key() + ":" + entry.Text())) continue;
        if (entry.IsScalar()) seen.insert(entry.Key() + ":" + entry.Text());
        if (entry.Key() == "from" && entry.IsScalar()) {
            const std::string& base = entry.Text();
            if (library.built.contains(base) || library.beingBuilt.contains(base) ||
                !Resources::FindFile(base, ".yaml"))
                continue;
            // A base's own steps come first, so that building it is a small step too.
            CollectSteps(library, Resources::LoadData(base), seen, steps);
            // The step runs later, so it owns a copy of the path. Find returns at once if
            // something else has built the base by then.
            steps.emplace_back([base] { Templates::Find(base); });
        } else if (const auto handler = library.stepsAhead.find(entry.Key()); handler != library.stepsAhead.end()) {
            std::ranges::move(handler->second(entry), std::back_inserter(steps));
        }
    }
}

// Serves a single build. A `from` goes through Templates::Find, which uses a Builder of its own,
// so _current and _links do not mix between templates.
class Builder final : FieldLoader {
public:
    SceneObject& Build(const Data& data, std::string name) {
        SceneObject& root = NewObject(data, std::move(name), World::Get().TemplateRoot());
        try {
            Apply(root, data);
            // Only now does the whole tree exist, so a link may name an object that is written
            // further down. Its path starts at the object that was current when the link was
            // requested.
            for (const PendingLink& pending : _links)
                pending.link(Descend(*pending.from, pending.path->Text(), *pending.path));
        } catch (...) {
            root.Destroy();
            throw;
        }
        return root;
    }

private:
    struct PendingLink {
        Ref<SceneObject> from;
        const Data* path;
        Link link;
    };

    void LinkObject(const Data& data, Link link) override { _links.push_back({_current, &data, std::move(link)}); }

    SceneObject& LoadTemplate(const Data& data) override {
        // If A starts from B and B from A, finding A marks A, then B, and B's `from` fails here
        // instead of recursing without end.
        if (_library.beingBuilt.contains(data.Text())) data.Fail("\"" + data.Text() + "\" leads back to itself");
        SceneObject* found = Templates::Find(data.Text());
        if (!found) data.Fail("there is no template \"" + data.Text() + "\"");
        return *found;
    }

    static SceneObject& Descend(const SceneObject& from, const std::string& path, const Data& blamed) {
        SceneObject* found = from.Find(path);
        if (!found) blamed.Fail(fmt::format("there is no object \"{}\" under {}", path, from.Path()));
        return *found;
    }

    SceneObject& NewObject(const Data& data, std::string name, SceneObject* parent) {
        const Data* from = data.Find("from");
        if (!from) return *SceneObject::Create(std::move(name), parent);
        const SceneObject& base = LoadTemplate(*from);
        SceneObject* object = base.Clone(parent);
        object->SetName(std::move(name));
        InheritExposedKeys(base, *object);
        return *object;
    }

    // Exposed keys are filed by object id, so a clone needs entries of its own. This walks both
    // trees in step and relies on the clone having its children in the base's order. The lists are
    // copied, so exposing another key on the clone leaves the base as it was.
    void InheritExposedKeys(const SceneObject& base, const SceneObject& copy) {
        auto& exposed = _library.exposedByObject;
        if (exposed.contains(base.Id())) exposed.emplace(copy.Id(), exposed.at(base.Id()));
        for (size_t i = 0; i < base.Children().size(); ++i)
            InheritExposedKeys(*base.Children()[i], *copy.Children()[i]);
    }

    void Apply(SceneObject& object, const Data& data) {
        for (const Data& entry : data.Entries())
            if (entry.Key() != "from") ApplyKey(object, entry.Key(), entry);
    }

    void ApplyKey(SceneObject& object, const std::string& key, const Data& value) {
        // LinkObject reads this while a handler or a field loads. Applying children moves it, so
        // it is set again for each key.
        _current = &object;
        // The order is the precedence: an exposed key hides a registered one, and both come before
        // the built-in keys, so a template can redirect even `position` to a descendant.
        if (ApplyExposedKey(object, key, value) || ApplyRegisteredKey(object, key, value)) return;

        if (key == "children") {
            for (const Data& child : value.Entries()) ApplyChild(object, child);
        } else if (key == "components") {
            for (const Data& component : value.Entries()) ApplyComponent(object, component);
        } else if (key == "exposes") {
            for (const Data& entry : value.Entries()) Expose(object, entry);
        } else if (key == "position") {
            object.SetLocalPosition(value.As<Vec3>());
        } else if (key == "rotation") {
            object.SetLocalRotation(value.As<Quat>());
        } else if (key == "scale") {
            object.SetLocalScale(value.As<Vec3>());
        } else if (key == "active") {
            object.SetActive(value.As<bool>());
        } else if (key == "index") {
            object.SetSiblingIndex(value.As<int>());
        } else if (key == "tag") {
            object.SetTag(value.Text());
        } else if (key == "layer") {
            if (!Resources::LoadData("layers").Find(value.Text())) value.Fail("unknown layer \"" + value.Text() + "\"");
            object.SetLayer(Layers::ByName(value.Text()));
        } else {
            value.Fail("unknown key \"" + key + "\"");
        }
    }

    void Expose(const SceneObject& object, const Data& entry) {
        auto& exposed = _library.exposedByObject[object.Id()];
        std::erase_if(exposed, [&](const ExposedKey& old) { return old.name == entry.Key(); });
        for (const std::string& target :
             entry.IsList() ? entry.As<std::vector<std::string>>() : std::vector{entry.Text()}) {
            auto [path, key] = SplitLast(target);
            // ApplyKey would pass such a key to the same object again and again.
            if (path == "." && key == entry.Key()) entry.Fail("\"" + key + "\" leads back to itself");
            exposed.push_back({entry.Key(), std::move(path), std::move(key)});
        }
    }

    bool ApplyExposedKey(const SceneObject& object, const std::string& key, const Data& value) {
        const auto found = _library.exposedByObject.find(object.Id());
        if (found == _library.exposedByObject.end()) return false;
        bool applied = false;
        // Iterates over a copy, because ApplyKey can reach Expose and change the list meanwhile.
        for (const ExposedKey& exposed : std::vector(found->second)) {
            if (exposed.name != key) continue;
            ApplyKey(Descend(object, exposed.path, value), exposed.key, value);
            applied = true;
        }
        return applied;
    }

    bool ApplyRegisteredKey(SceneObject& object, const std::string& key, const Data& value) {
        const auto found = _library.keys.find(key);
        // The handler registered last is asked first. The first one to return true ends the
        // search; if none does, ApplyKey goes on to the built-in keys.
        return found != _library.keys.end() &&
               std::any_of(found->second.rbegin(), found->second.rend(), [&](const Templates::KeyHandler& handler) {
                   return handler({object, *this}, value);
               });
    }

    void ApplyChild(const SceneObject& object, const Data& data) {
        auto [parentPath, name] = SplitLast(data.Key());
        // "Panel/Icon" looks for Panel under the object, then changes its Icon or creates it. A
        // plain "Icon" has the path ".", which stands for the object itself.
        SceneObject& parent = Descend(object, parentPath, data);
        SceneObject* existing = parent.Find(name);
        if (existing && data.Find("from"))
            data.Fail("\"" + data.Key() + "\" exists already, so it cannot have a \"from\"");
        Apply(existing ? *existing : NewObject(data, std::move(name), &parent), data);
    }

    void ApplyComponent(SceneObject& object, const Data& data) {
        Component& component = ComponentNamed(object, data);
        const Fields fields = Fields::Of(component);
        for (const Data& entry : data.Entries()) {
            if (entry.Key() == "enabled") {
                component.SetEnabled(entry.As<bool>());
            } else {
                fields.LoadOne(entry.Key(), entry, *this);
            }
        }
    }

    // "Type", or "Type#2" for an object's second one. Added when the object does not have it yet.
    Component& ComponentNamed(SceneObject& object, const Data& data) {
        const std::string_view key = data.Key();
        const std::string_view name = key.substr(0, key.find('#'));
        const auto type = _library.componentTypes.find(name);
        if (type == _library.componentTypes.end()) data.Fail(fmt::format("unknown component \"{}\"", name));

        int ordinal = 1;
        // Without digits after the # the ordinal stays 1. For "Image#2" it starts at 2, and the
        // loop below counts down to 1 at the first Image and to 0 at the second, which is
        // returned. Only the exact type counts, not a derived one.
        if (name != key) std::from_chars(key.data() + name.size() + 1, key.data() + key.size(), ordinal);
        for (Component* component : object.Components())
            if (typeid(*component) == type->second->info && --ordinal == 0) return *component;
        return *object.AddComponent(*type->second);
    }

    Library& _library = TheLibrary();
    SceneObject* _current = nullptr;
    std::vector<PendingLink> _links;
};
}  // namespace

SceneObject* Templates::Find(std::string_view path) {
    Library& library = TheLibrary();
    if (const auto found = library.built.find(path); found != library.built.end()) return found->second;
    if (!Resources::FindFile(path, ".yaml")) return nullptr;

    const std::string name(path);
    library.beingBuilt.insert(name);
    try {
        // The right side of the assignment runs first, so a build that throws leaves no empty
        // entry in `built`.
        library.built[name] = &Builder().Build(Resources::LoadData(path), SplitLast(name).second);
    } catch (...) {
        // Without this, a later `from` that names the failed template would be reported as leading
        // back to itself.
        library.beingBuilt.erase(name);
        throw;
    }
    library.beingBuilt.erase(name);
    return library.built[name];
}

SceneObject& Templates::Get(std::string_view path) {
    SceneObject* found = Find(path);
    if (!found) throw ContentError(fmt::format("content/{}.yaml is missing", path));
    return *found;
}

SceneObject& Templates::Build(Data data, std::string name) {
    // The data moves into the library before the build, because links point into it. The root is
    // not entered in `built`, so each call makes a new one and Find does not know it.
    return Builder().Build(TheLibrary().fileless.emplace_back(std::move(data)), std::move(name));
}

void Templates::RegisterComponent(const ComponentType& type) {
    TheLibrary().componentTypes[TypeName(type.info)] = &type;
}

std::vector<Templates::Step> Templates::StepsAhead(std::string_view path) {
    const Library& library = TheLibrary();
    std::vector<Step> steps;
    if (library.built.contains(path) || !Resources::FindFile(path, ".yaml")) return steps;
    std::set<std::string> seen;
    CollectSteps(library, Resources::LoadData(path), seen, steps);
    return steps;
}

void Templates::RegisterStepAhead(std::string key, StepHandler handler) {
    // A key has one handler here, so a later one replaces it, whereas RegisterKey adds to a list.
    TheLibrary().stepsAhead[std::move(key)] = std::move(handler);
}

void Templates::RegisterKey(std::string key, KeyHandler handler) {
    TheLibrary().keys[std::move(key)].push_back(std::move(handler));
}
