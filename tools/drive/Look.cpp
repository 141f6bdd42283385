/*
 * Describes the screen as windows, texts and press targets, each text and target with a path, and
 * finds objects again by path. PathOf makes the paths, and FindObject computes them anew for the
 * active objects until one matches, so both follow the same naming. Results of FindText and
 * FindTarget point into the Look and last no longer than its lists.
 */
#include "drive/Look.h"

#include "engine/canvas/input/ScreenContents.h"
#include "engine/scene/Scenes.h"
#include "ui/framework/Window.h"

namespace {
// The class name of the window on this object, if it has one.
std::optional<std::string> WindowName(const SceneObject& object) {
    // Names the object's actual class, not the Window base.
    if (const Window* window = object.GetComponent<Window>()) return TypeName(typeid(*window));
    return {};
}

// In tree order.
std::vector<SceneObject*> ActiveObjects() {
    std::vector<SceneObject*> objects;
    // The lambda is handed to itself, since it has no name to call itself by. An inactive object
    // is left out with everything below it.
    const auto add = [&](const auto& self, SceneObject* object) -> void {
        if (!object->IsActiveSelf()) return;
        objects.push_back(object);
        for (SceneObject* child : object->Children()) self(self, child);
    };
    for (SceneObject* top : Scenes::TopObjects()) add(add, top);
    return objects;
}

template <class T>
const T* FindByPath(const std::vector<T>& items, std::string_view path) {
    const auto found = std::ranges::find(items, path, &T::path);
    return found == items.end() ? nullptr : &*found;
}
}  // namespace

Look Look::Now() {
    Look look{.windows = VisibleWindows()};
    for (const auto& text : ScreenContents::Texts()) look.texts.push_back({PathOf(*text.object), text.text, text.rect});
    for (const auto& target : ScreenContents::Targets())
        look.targets.push_back({PathOf(*target.object), target.rect, target.point, target.enabled});
    return look;
}

std::vector<std::string> Look::VisibleWindows() {
    std::vector<std::string> windows;
    for (const SceneObject* object : ActiveObjects())
        if (const auto name = WindowName(*object)) windows.push_back(*name);
    return windows;
}

std::string Look::PathOf(const SceneObject& object) {
    // A window ends the climb, so whatever holds it never appears in a path.
    if (const auto window = WindowName(object)) return *window;

    const SceneObject* parent = object.Parent();
    // Counts the earlier siblings of the same name, inactive ones too, so hiding one does not
    // renumber the others.
    int namesakes = 0;
    for (const SceneObject* sibling : parent ? parent->Children() : Scenes::TopObjects()) {
        if (sibling == &object) break;
        namesakes += sibling->Name() == object.Name();
    }
    const std::string name = namesakes == 0 ? object.Name() : fmt::format("{}[{}]", object.Name(), namesakes);
    return parent ? PathOf(*parent) + "/" + name : name;
}

SceneObject* Look::FindObject(std::string_view path) {
    // If two objects have the same path, as with two open windows of one class, the first in tree
    // order wins.
    for (SceneObject* object : ActiveObjects())
        if (PathOf(*object) == path) return object;
    return nullptr;
}

bool Look::HasWindow(std::string_view name) const {
    return std::ranges::count(windows, name) > 0;
}

bool Look::Shows(std::string_view words) const {
    return std::ranges::any_of(texts, [&](const Text& label) { return label.text.find(words) != std::string::npos; });
}

const Look::Text* Look::FindText(std::string_view path) const {
    return FindByPath(texts, path);
}

const Look::Target* Look::FindTarget(std::string_view path) const {
    return FindByPath(targets, path);
}
