#include "engine/canvas/Canvas.h"

#include <algorithm>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LayoutQueue.h"
#include "engine/platform/Application.h"
#include "engine/platform/RunScoped.h"

namespace {

struct EnabledCanvases {
    std::vector<Canvas*> list;
};

Vec2 ScreenSize() {
    return glm::max(Vec2(Screen::Size()), 1.f);
}

}  // namespace

Vec2 Canvas::Size() {
    return ScreenSize() / PixelsPerUnit();
}

float Canvas::PixelsPerUnit() {
    const Vec2 scale = ScreenSize() / REFERENCE_SIZE;
    return std::min(scale.x, scale.y);
}

Vec2 Canvas::FromScreen(Vec2 screenPosition) {
    return (screenPosition - ScreenSize() / 2.f) / PixelsPerUnit();
}

Vec2 Canvas::ToScreen(Vec2 canvasPosition) {
    return canvasPosition * PixelsPerUnit() + ScreenSize() / 2.f;
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> all = RunScoped<EnabledCanvases>().list;
    std::ranges::stable_sort(all, {}, &Canvas::SortingOrder);
    return all;
}

void Canvas::Refresh() {
    if (_fittedTo != Size()) {
        _fittedTo = Size();
        const SceneObject* parent = Object()->Parent();
        if (!parent || !parent->GetComponentInParent<Canvas>()) RectTransform::ResolveTree(*Object(), Bounds());
    }
    LayoutQueue::Flush();
}

void Canvas::Describe(Fields& fields) {
    fields("sortingOrder", _sortingOrder);
}

void Canvas::OnEnable() {
    RunScoped<EnabledCanvases>().list.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(RunScoped<EnabledCanvases>().list, this);
}
