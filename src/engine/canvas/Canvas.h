// The root of a tree of 2D objects that is drawn over the world. Its rectangle covers the screen and is at least
// 1080 by 1920 units: wider on a stout screen, taller on a slim one. World positions under it are canvas units
// from the screen's centre, Y up.
#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

class Canvas : public Component {
public:
    static constexpr Vec2 REFERENCE_SIZE{1080, 1920};

    // These are the same for every canvas.
    static Vec2 Size();
    static Rect Bounds() { return {Size() / -2.f, Size() / 2.f}; }
    static float PixelsPerUnit();
    // A screen position is in pixels from the bottom left corner.
    static Vec2 FromScreen(Vec2 screenPosition);
    static Vec2 ToScreen(Vec2 canvasPosition);

    // The enabled ones, back to front.
    static std::vector<Canvas*> All();

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Catches up with the screen's size and with layouts whose contents changed.
    void Refresh();

private:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { Refresh(); }

    int _sortingOrder = 0;
    Vec2 _fittedTo{0};
};
