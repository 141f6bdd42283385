/*
 * Works out a rectangle from its parent's and keeps the object's position in step with it. Resolve
 * does the work: it finds the pivot's origin from anchors and margins, then the size, and goes
 * down to the children only when the rectangle changed. Setters store a value and resolve at once,
 * while readers go through LocalRect, which resolves if needed and then flushes queued layouts.
 * The object's position is the origin plus whatever it has been moved by, which is the basis of
 * the anchored position.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/layout/LayoutQueue.h"

namespace {

// Smaller changes are rounding, and must not set layouts off again.
constexpr float SLACK = 0.01f;
constexpr Vec2 DEFAULT_SIZE{100};

}  // namespace

RectTransform* RectTransform::Of(SceneObject* object) {
    return object->GetOrAddComponent<RectTransform>();
}

void RectTransform::Describe(Fields& fields) {
    fields("anchor", _anchors)("pivot", _pivot)("size", _size)("margin", _margin)("ignoreLayout", _ignoreLayout)(
        "origin", _origin);
}

void RectTransform::OnEnable() {
    Resolve();
    LayoutQueue::Add(*Object());
}

void RectTransform::OnDisable() {
    LayoutQueue::Add(*Object());
}

void RectTransform::OnReparented(Keep keep) {
    // The first Resolve is still to come and will use the new parent.
    if (!_isResolved) return;
    const Vec3 position = Object()->LocalPosition();
    Resolve();
    // Resolve has moved the object by the change of origin, which would spoil a placement meant to
    // stay, so the old position is put back.
    if (keep == Keep::WorldPlacement) Object()->SetLocalPosition(position);
}

Anchors RectTransform::GetAnchors() const {
    return _anchors.value_or(_size ? Anchors{} : Anchors{{0, 0}, {1, 1}});
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchors = {min, max};
    Resolve();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot.share = pivot;
    Resolve();
}

Vec2 RectTransform::AnchoredPosition() {
    LocalRect();
    return Vec2(Object()->LocalPosition()) - _origin + MarginShift();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    if (!_isResolved) Resolve();
    Object()->SetLocalPosition({position + _origin - MarginShift(), Object()->LocalPosition().z});
}

void RectTransform::SetSize(Vec2 size) {
    if (!_size) {
        _size = size;
        // Both axes are set before resolving, as SetExtent alone would start the other one from
        // the default size. Without anchors, having a size also turns the rectangle from filling
        // its parent to centred. The calls below still serve axes that stretch.
        Resolve();
    }
    SetWidth(size.x);
    SetHeight(size.y);
}

void RectTransform::SetExtent(int axis, float extent) {
    if (!_isResolved) Resolve();
    if (std::abs(extent - _rect.Size()[axis]) < SLACK) return;
    if (Stretches(axis)) {
        const float span = ParentRect().Size()[axis] * (AnchorMax() - AnchorMin())[axis];
        // With a parent of 400, anchors 0 and 1 and margins of 50 the extent is 300. Asking for
        // 200 makes the growth -100, and a centred pivot adds 50 to each margin: 400 - 200 = 200.
        const float growth = extent - (span - _margin.Total()[axis]);
        _margin.low[axis] -= growth * Pivot()[axis];
        _margin.high[axis] -= growth * (1 - Pivot()[axis]);
    } else {
        if (!_size) _size = DEFAULT_SIZE;
        (*_size)[axis] = extent;
    }
    Resolve();
}

Vec2 RectTransform::SizeDelta() {
    return Size() - ParentRect().Size() * (AnchorMax() - AnchorMin());
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    // Fixes the anchors in use, since storing a size would otherwise change the default ones from
    // stretched to centred.
    _anchors = GetAnchors();
    SetSize(delta + ParentRect().Size() * (AnchorMax() - AnchorMin()));
}

Vec2 RectTransform::OffsetMin() {
    return AnchoredPosition() - SizeDelta() * Pivot();
}

Vec2 RectTransform::OffsetMax() {
    return OffsetMin() + SizeDelta();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // The size goes first, because resolving it can shift the origin and move the object with it.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + (max - min) * Pivot());
}

Rect RectTransform::LocalRect() {
    if (!_isResolved) Resolve();
    LayoutQueue::Flush();
    return _rect;
}

Rect RectTransform::WorldRect() {
    const Rect rect = LocalRect();
    return Flat::Bounds(Flat::From(Object()->LocalToWorld()), rect);
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPosition) {
    LocalRect();
    return Flat::Apply(glm::inverse(Flat::From(Object()->LocalToWorld())), Canvas::FromScreen(screenPosition));
}

void RectTransform::Place(int axis, float low, float extent) {
    SetExtent(axis, extent);
    Vec3 position = Object()->LocalPosition();
    // The position is that of the pivot: a low edge at 10 with an extent of 100 and a centred
    // pivot puts it at 60.
    position[axis] = low + extent * Pivot()[axis];
    Object()->SetLocalPosition(position);
}

Rect RectTransform::ParentRect() const {
    for (SceneObject* above = Object()->Parent(); above; above = above->Parent()) {
        RectTransform* parent = above->GetComponent<RectTransform>();
        if (!parent) continue;
        // Parents are resolved from here upwards as needed, without flushing layouts as LocalRect
        // would.
        if (!parent->_isResolved) parent->Resolve();
        return parent->_rect;
    }
    return Canvas::Bounds();
}

Vec2 RectTransform::MarginShift() const {
    // Uneven margins move the pivot: 20 on the low side and 0 on the high side shift a centred
    // pivot by 10.
    const Vec2 shift = _margin.low * (1.f - Pivot()) - _margin.high * Pivot();
    return {Stretches(0) ? shift.x : 0, Stretches(1) ? shift.y : 0};
}

void RectTransform::Resolve() {
    Resolve(ParentRect());
}

void RectTransform::Resolve(const Rect& parent) {
    const Rect frame{parent.At(AnchorMin()), parent.At(AnchorMax())};
    const Vec2 origin = frame.At(Pivot()) + MarginShift();
    // Only the difference is applied, so a move made by other code survives: an origin going from
    // 50 to 80 adds 30 to wherever the object is.
    if (origin != _origin) Object()->SetLocalPosition(Object()->LocalPosition() + Vec3(origin - _origin, 0));
    _origin = origin;

    Vec2 size = _size.value_or(DEFAULT_SIZE);
    for (const int axis : {0, 1}) {
        // Margins wider than the frame give an extent of 0, not a negative one.
        if (Stretches(axis)) size[axis] = std::max(frame.Size()[axis] - _margin.Total()[axis], 0.f);
    }
    const Rect rect{-size * Pivot(), size * (1.f - Pivot())};
    // Children depend on this rectangle alone, so an equal one ends the descent here. The first
    // time must go on even if the result equals the initial value.
    if (_isResolved && rect == _rect) return;
    _rect = rect;
    _isResolved = true;
    ResolveChildren(*Object(), _rect);
    LayoutQueue::Add(*Object());
}

void RectTransform::ResolveChildren(SceneObject& object, const Rect& rect) {
    for (SceneObject* child : object.Children()) ResolveTree(*child, rect);
}

void RectTransform::ResolveTree(SceneObject& object, const Rect& parent) {
    if (RectTransform* own = object.GetComponent<RectTransform>()) {
        own->Resolve(parent);
    } else {
        ResolveChildren(object, parent);
    }
}
