/*
 * Walks each canvas's tree and lists parents before children, so later items lie on top. The item
 * is passed by value: what a group, mask or control changes reaches the objects below it, not its
 * siblings.
 */
#include "engine/canvas/CanvasItem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Control.h"

namespace {

void Visit(SceneObject& object, CanvasItem item, CanvasItem::Purpose purpose, std::vector<CanvasItem>& items) {
    item.object = &object;
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->IsEnabled()) {
        item.alpha *= group->Alpha();
        item.isGrey |= group->IsGrey();
        item.mayTakePointer &= group->TakesPointer();
    }
    if (purpose == CanvasItem::Purpose::Drawing) {
        // Leaves out the whole branch, but in drawing only: what has faded to nothing stays in the
        // pointer's list.
        if (item.alpha <= 0) return;
        if (const auto* control = object.GetComponent<Control>()) {
            item.toCanvas[0] *= control->Squash().x;
            item.toCanvas[1] *= control->Squash().y;
            item.isGrey |= control->LooksDisabled();
        }
    }
    // Contains inverts this matrix, which a scale of 0 makes impossible; the branch below would be
    // as flat.
    if (std::abs(glm::determinant(item.toCanvas)) < 1e-8f) return;

    if (auto* transform = object.GetComponent<RectTransform>()) item.rect = transform->LocalRect();
    items.push_back(item);
    if (const auto* mask = object.GetComponent<Mask>(); mask && mask->IsEnabled()) {
        // Set after the item is listed, so it binds the children only. VisibleBounds is already
        // cut by the old clip, so nested masks can only narrow it.
        item.clip = item.VisibleBounds();
        item.isMasked = true;
    }

    // Kept apart because the loop overwrites the item's matrix; each child must start from its
    // parent's, not its sibling's.
    const glm::mat3 toCanvas = item.toCanvas;
    for (SceneObject* child : object.Children()) {
        // A canvas within a canvas has its own place in the order.
        if (!child->IsActiveSelf() || child->GetComponent<Canvas>()) continue;
        item.toCanvas = toCanvas * Flat::From(child->LocalToParent());
        Visit(*child, item, purpose, items);
    }
}

}  // namespace

std::vector<CanvasItem> CanvasItem::Collect(Purpose purpose) {
    std::vector<CanvasItem> items;
    for (Canvas* canvas : Canvas::All()) Collect(*canvas, purpose, items);
    return items;
}

void CanvasItem::Collect(Canvas& canvas, Purpose purpose, std::vector<CanvasItem>& items) {
    canvas.Refresh();
    SceneObject& root = *canvas.Object();
    Visit(root, {&root, Canvas::Bounds(), Flat::From(root.LocalToWorld()), Canvas::Bounds()}, purpose, items);
}

bool CanvasItem::Contains(Vec2 point) const {
    // The clip is in canvas units and the rectangle in the object's own, hence the inverse.
    return clip.Contains(point) && rect.Contains(Flat::Apply(glm::inverse(toCanvas), point));
}

Rect CanvasItem::VisibleBounds() const {
    return Flat::Bounds(toCanvas, rect).Intersection(clip);
}
