// Lines its object's active children up in a row, a column or a grid. A child keeps its own size, but for one that
// fits its content and one whose anchors stretch: that takes the whole breadth, or a share of the length left over.
#pragma once

#include <vector>

#include "engine/canvas/Placement.h"
#include "engine/canvas/layout/ContentSize.h"
#include "engine/scene/Component.h"

class RectTransform;

class Layout : public Component, public ContentSize {
public:
    enum class Type { Row, Column, Grid };

    float Measure(int axis) override;
    void Arrange(int axis) override;

private:
    using Items = std::vector<RectTransform*>;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnChildrenChanged() override;

    Items CollectItems() const;
    bool RunsAlong(int axis) const { return _type == (axis == 0 ? Type::Row : Type::Column); }
    float Span(float extents, size_t count) const;
    size_t Columns(size_t items) const;
    float AlignedStart(int axis, float extent) const;
    float Room(int axis) const;
    void ArrangeAlong(const Items& items, int axis) const;
    void ArrangeAcross(const Items& items, int axis) const;
    void ArrangeGrid(const Items& items, int axis) const;

    Type _type = Type::Row;
    float _spacing = 0;
    Edges _padding;
    Alignment _align;
    Vec2 _cell{200};
    // 0 for as many as there is room for.
    int _columns = 0;
};

ENUM_NAMES(Layout::Type, "row", "column", "grid");
