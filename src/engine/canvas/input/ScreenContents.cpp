/*
 * Lists the text that can be read and the objects that can be pressed at this moment. Texts goes
 * through the items collected for drawing, while Targets takes candidates from colliders and solid
 * canvas items and keeps those that a lookup in PointerTargets, as PointerRouter does it, really
 * leads to. The work is done in pixels from the bottom left corner, and only the results are
 * flipped to the top left.
 */
#include "engine/canvas/input/ScreenContents.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/input/PointerHandler.h"
#include "engine/canvas/input/PointerTargets.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace {

constexpr float FAINTEST_READABLE = 0.05f;

Vec2 FromTopLeft(Vec2 screenPosition) {
    return {screenPosition.x, Screen::Size().y - screenPosition.y};
}

// The flip reverses which edge has the lower y, so the top left corner becomes the minimum. In a
// view 600 high, y from 100 to 150 becomes 450 to 500.
Rect FromTopLeft(const Rect& onScreen) {
    return {FromTopLeft(onScreen.At({0, 1})), FromTopLeft(onScreen.At({1, 0}))};
}

Rect OnScreen(const Rect& onCanvas) {
    return {Canvas::ToScreen(onCanvas.min), Canvas::ToScreen(onCanvas.max)};
}

// Empty for what is not wholly in front of the camera.
Rect OnScreen(const Bounds& bounds, const Camera& camera) {
    std::optional<Rect> rect;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose the minimum or maximum on x, y and z: corner 5 is
        // binary 101, so maximum x, minimum y, maximum z.
        const Vec3 point =
            camera.WorldToScreenPoint(glm::mix(bounds.min, bounds.max, glm::bvec3(corner & 1, corner & 2, corner & 4)));
        // A point behind the camera has no meaningful place on the screen, so a single such corner
        // gives up the whole box.
        if (point.z <= 0) return {};
        rect = rect ? rect->Including(point) : Rect{point, point};
    }
    return rect->Intersection({{0, 0}, Screen::Size()});
}

bool IsInteractable(const SceneObject& object) {
    // Disabled handlers have no say, but one enabled handler that is not interactable makes the
    // whole object so.
    return std::ranges::all_of(object.Components(), [](const Component* component) {
        const auto* handler = dynamic_cast<const PointerHandler*>(component);
        return !handler || !component->IsEnabled() || handler->IsInteractable();
    });
}

// Tries the middle of the rectangle first, and then further and further out.
std::optional<ScreenContents::Target> Probe(const PointerTargets& targets, SceneObject* object, const Rect& onScreen) {
    if (onScreen.IsEmpty()) return {};
    constexpr float SHARES[]{0.5f, 0.3f, 0.7f, 0.08f, 0.92f};
    for (const float y : SHARES) {
        for (const float x : SHARES) {
            const Vec2 point = onScreen.At({x, y});
            // Something in front makes the lookup return another object, and the next point is
            // tried. In a rectangle 100 by 40 these are (50, 20), (30, 20), (70, 20) and so on.
            if (targets.At(point) != object) continue;
            return {{object, FromTopLeft(onScreen), FromTopLeft(point), IsInteractable(*object)}};
        }
    }
    return {};
}

}  // namespace

std::vector<ScreenContents::Text> ScreenContents::Texts() {
    std::vector<Text> texts;
    for (CanvasItem& item : CanvasItem::Collect(CanvasItem::Purpose::Drawing)) {
        auto* label = item.object->GetComponent<Label>();
        // Both alphas count: a label at 0.2 on an item at 0.2 shows at 0.04 and is left out.
        if (!label || !label->IsEnabled() || label->Alpha() * item.alpha < FAINTEST_READABLE) continue;
        item.rect = label->TextBounds();
        const Rect bounds = item.VisibleBounds();
        std::string text = label->PlainText();
        if (!bounds.IsEmpty() && !text.empty())
            texts.push_back({item.object, std::move(text), FromTopLeft(OnScreen(bounds))});
    }
    return texts;
}

std::vector<ScreenContents::Target> ScreenContents::Targets() {
    const PointerTargets targets;
    std::vector<Target> found;
    const auto add = [&](SceneObject* part, const Rect& onScreen) {
        SceneObject* object = PointerTargets::HandlerOf(part);
        // Several parts can lead to one handler, which is listed once, with the rectangle of the
        // first part that could be reached. A part that failed its probe is not recorded, so a
        // later one can still stand for the object.
        if (!object || std::ranges::count(found, object, &Target::object) > 0) return;
        if (const auto target = Probe(targets, object, onScreen)) found.push_back(*target);
    };
    if (const Camera* camera = Camera::Main()) {
        for (const SceneObject* root : World::Get().LiveRoots()) {
            for (const Collider* collider : root->GetComponentsInChildren<Collider>()) {
                if (collider->IsEnabled()) add(collider->Object(), OnScreen(collider->GetBounds(), *camera));
            }
        }
    }
    for (const CanvasItem& item : targets.Solids()) add(item.object, OnScreen(item.VisibleBounds()));
    return found;
}

Rect ScreenContents::RectOf(SceneObject* object) {
    for (Canvas* canvas : Canvas::All()) canvas->Refresh();
    return FromTopLeft(OnScreen(RectTransform::Of(object)->WorldRect()));
}
