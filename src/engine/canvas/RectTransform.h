// An object's rectangle on a canvas, held to its parent's by anchors. The object's own position is that of the
// pivot, so moving, turning or scaling the object does the same to the rectangle. An object that has no
// RectTransform hands its parent's rectangle on to its children.
#pragma once

#include <optional>

#include "engine/canvas/Placement.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

class RectTransform : public Component {
public:
    // The object's own, which is added when it has none.
    static RectTransform* Of(SceneObject* object);
    static RectTransform* Of(const Component* component) { return Of(component->Object()); }

    // Shares of the parent's rectangle. Along an axis where they differ the rectangle stretches.
    Vec2 AnchorMin() const { return GetAnchors().min; }
    Vec2 AnchorMax() const { return GetAnchors().max; }
    void SetAnchors(Vec2 min, Vec2 max);
    bool Stretches(int axis) const { return AnchorMin()[axis] != AnchorMax()[axis]; }
    Vec2 Pivot() const { return _pivot.share; }
    void SetPivot(Vec2 pivot);

    // Of the pivot, from the anchors.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() { return LocalRect().Size(); }
    float Width() { return Size().x; }
    float Height() { return Size().y; }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetExtent(0, width); }
    void SetHeight(float height) { SetExtent(1, height); }
    // By how much it is larger than the space between its anchors.
    Vec2 SizeDelta();
    void SetSizeDelta(Vec2 delta);

    // Of the bottom left and top right corners, from their anchors.
    Vec2 OffsetMin();
    Vec2 OffsetMax();
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);

    // Around the pivot, in the object's own space.
    Rect LocalRect();
    // Its bounds in canvas units from the screen's centre.
    Rect WorldRect();
    Vec2 ScreenToLocal(Vec2 screenPosition);

    // For layouts.
    bool IgnoresLayout() const { return _ignoreLayout; }
    void SetExtent(int axis, float extent);
    // Puts the rectangle's low edge at `low` in the parent's space.
    void Place(int axis, float low, float extent);

private:
    friend class Canvas;
    friend class LayoutQueue;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnReparented(Keep keep) override;

    Anchors GetAnchors() const;
    Rect ParentRect() const;
    Vec2 MarginShift() const;
    // Works the rectangle out anew, and those inside it when it changed.
    void Resolve();
    void Resolve(const Rect& parent);
    static void ResolveChildren(SceneObject& object, const Rect& rect);
    static void ResolveTree(SceneObject& object, const Rect& parent);

    // Without anchors it is centred when it has a size, and fills its parent when it has none.
    std::optional<Anchors> _anchors;
    Alignment _pivot;
    // The size holds along an axis that does not stretch, the margin along one that does.
    std::optional<Vec2> _size;
    Edges _margin;
    bool _ignoreLayout = false;

    // How far the anchors and the margin have moved the object. A copy inherits it with the position.
    Vec2 _origin{0};
    Rect _rect;
    bool _isResolved = false;
    bool _isQueued = false;
};
