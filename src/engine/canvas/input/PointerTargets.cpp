/*
 * Decides which object a press goes to. The constructor collects the canvas items once and keeps
 * those that stop the pointer; At walks them from the last, which is in front, and casts a ray
 * into the world only when none contains the point. HandlerOf then climbs from what was hit to the
 * object that listens, so a child can stop the press and its ancestor answer it.
 */
#include "engine/canvas/input/PointerTargets.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/input/PointerHandler.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace {

bool IsHandler(const Component* component) {
    return component->IsEnabled() && dynamic_cast<const PointerHandler*>(component);
}

bool IsSolidGraphic(const Component* component) {
    const auto* graphic = dynamic_cast<const Graphic*>(component);
    return graphic && graphic->IsEnabled() && graphic->TakesPointer();
}

bool IsSolid(const CanvasItem& item) {
    const auto& components = item.object->Components();
    // A backdrop that is switched off lets the pointer through, though it listens for clicks.
    if (const auto* graphic = item.object->GetComponent<Graphic>(); graphic && !graphic->IsEnabled()) return false;
    // A handler on an object with a RectTransform is enough by itself, so an area that draws
    // nothing can still be pressed.
    return item.mayTakePointer &&
           (std::ranges::any_of(components, IsSolidGraphic) ||
            (std::ranges::any_of(components, IsHandler) && item.object->GetComponent<RectTransform>()));
}

}  // namespace

PointerTargets::PointerTargets() : _solids(CanvasItem::Collect(CanvasItem::Purpose::Pointing)) {
    std::erase_if(_solids, std::not_fn(IsSolid));
}

SceneObject* PointerTargets::At(Vec2 screenPosition) const {
    const Vec2 point = Canvas::FromScreen(screenPosition);
    if (!Canvas::Bounds().Contains(point)) return nullptr;
    for (auto item = _solids.rbegin(); item != _solids.rend(); ++item) {
        // The first item hit ends the search even when HandlerOf finds nobody, so a bare panel
        // shields what lies behind it.
        if (item->Contains(point)) return HandlerOf(item->object);
    }
    const Camera* camera = Camera::Main();
    const auto hit = camera ? Physics::Raycast(camera->ScreenPointToRay(screenPosition)) : std::nullopt;
    return hit ? HandlerOf(hit->collider->Object()) : nullptr;
}

SceneObject* PointerTargets::HandlerOf(SceneObject* object) {
    while (object && std::ranges::none_of(object->Components(), IsHandler)) object = object->Parent();
    return object;
}
