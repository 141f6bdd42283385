/*
 * Converts between pixels and canvas units by one scale taken from the screen, and refits the tree
 * of rectangles when the size changes. Refresh first resolves the rectangles, then flushes the
 * layouts.
 */
#include "engine/canvas/Canvas.h"

#include <algorithm>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LayoutQueue.h"
#include "engine/platform/Application.h"
#include "engine/render/Live.h"

Vec2 Canvas::Size() {
    return Screen::Size() / PixelsPerUnit();
}

float Canvas::PixelsPerUnit() {
    const Vec2 scale = Screen::Size() / REFERENCE_SIZE;
    // The smaller ratio keeps both sides at or above the reference: 1080 by 2400 pixels give
    // min(1, 1.25) = 1 and a canvas of 1080 by 2400.
    return std::min(scale.x, scale.y);
}

Vec2 Canvas::FromScreen(Vec2 screenPosition) {
    return (screenPosition - Screen::Size() / 2.f) / PixelsPerUnit();
}

Vec2 Canvas::ToScreen(Vec2 canvasPosition) {
    return canvasPosition * PixelsPerUnit() + Screen::Size() / 2.f;
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> all = Live<Canvas>::All();
    std::ranges::stable_sort(all, {}, &Canvas::SortingOrder);
    return all;
}

void Canvas::Refresh() {
    if (_fittedTo != Size()) {
        _fittedTo = Size();
        const SceneObject* parent = Object()->Parent();
        // An inner canvas leaves this to the outer one.
        if (!parent || !parent->GetComponentInParent<Canvas>()) RectTransform::ResolveTree(*Object(), Bounds());
    }
    LayoutQueue::Flush();
}

void Canvas::Describe(Fields& fields) {
    fields("sortingOrder", _sortingOrder);
}

void Canvas::OnEnable() {
    Live<Canvas>::Add(this);
}

void Canvas::OnDisable() {
    Live<Canvas>::Remove(this);
}
