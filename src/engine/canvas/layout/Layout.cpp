/*
 * Measures and places the children of a row, column or grid, one axis at a time. Measure asks the
 * children that fit their content for their own measure, so sizes come up from the innermost;
 * Arrange places the children and then calls Arrange on their contents, so positions go down from
 * the outermost. Enabling the component or changing its children only queues the object in
 * LayoutQueue, which makes these calls later.
 */
#include "engine/canvas/layout/Layout.h"

#include <numeric>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LayoutQueue.h"
#include "engine/math/Saturate.h"

namespace {

ContentSize* FittedContent(RectTransform& item, int axis) {
    auto* content = item.Object()->GetComponent<ContentSize>();
    return content && content->Fits(axis) ? content : nullptr;
}

// Fitting wins over stretching: an item that does both is measured and gets no share of the spare
// room.
bool Grows(RectTransform& item, int axis) {
    return item.Stretches(axis) && !FittedContent(item, axis);
}

// A stretching item asks for 0, because its size is handed out by the layout and must not feed
// back into the measure.
float WantedExtent(RectTransform& item, int axis) {
    if (ContentSize* content = FittedContent(item, axis)) return content->Measure(axis);
    return item.Stretches(axis) ? 0 : item.Size()[axis];
}

}  // namespace

void Layout::Describe(Fields& fields) {
    fields("type", _type)("spacing", _spacing)("padding", _padding)("align", _align)("fit", _fit)("cell", _cell)(
        "columns", _columns);
}

void Layout::OnEnable() {
    RectTransform::Of(this);
    LayoutQueue::Add(*Object());
}

void Layout::OnChildrenChanged() {
    LayoutQueue::Add(*Object());
}

float Layout::Measure(int axis) {
    const Items items = CollectItems();
    float extent = 0;
    if (_type == Type::Grid) {
        const size_t columns = Columns(items.size());
        // Columns are counted only as far as they are filled, and rows are rounded up: 7 items in
        // 3 columns need (7 + 2) / 3 = 3 rows.
        const size_t cells = axis == 0 ? std::min(columns, items.size()) : (items.size() + columns - 1) / columns;
        extent = Span(_cell[axis] * static_cast<float>(cells), cells);
    } else if (RunsAlong(axis)) {
        for (RectTransform* item : items) extent += WantedExtent(*item, axis);
        extent = Span(extent, items.size());
    } else {
        for (RectTransform* item : items) extent = std::max(extent, WantedExtent(*item, axis));
    }
    return extent + _padding.Total()[axis];
}

void Layout::Arrange(int axis) {
    if (!IsEnabled()) return;
    const Items items = CollectItems();
    if (_type == Type::Grid) {
        ArrangeGrid(items, axis);
    } else if (RunsAlong(axis)) {
        ArrangeAlong(items, axis);
    } else {
        ArrangeAcross(items, axis);
    }
    // This comes after the placing, since a child's content is arranged within the size the child
    // has just been given.
    for (RectTransform* item : items) {
        if (auto* content = item->Object()->GetComponent<ContentSize>()) content->Arrange(axis);
    }
}

Layout::Items Layout::CollectItems() const {
    Items items;
    for (SceneObject* child : Object()->Children()) {
        auto* item = child->IsActiveSelf() ? child->GetComponent<RectTransform>() : nullptr;
        if (item && !item->IgnoresLayout()) items.push_back(item);
    }
    return items;
}

float Layout::Span(float extents, size_t count) const {
    // There is one gap fewer than there are items: three items of 100 with a spacing of 10 span
    // 320. Zero is handled apart because the unsigned count - 1 would wrap round to a huge number.
    return count == 0 ? 0 : extents + _spacing * static_cast<float>(count - 1);
}

size_t Layout::Columns(size_t items) const {
    if (_columns > 0) return static_cast<size_t>(_columns);
    // The last column needs no gap after it, so one spacing is added to the room: 620 with cells
    // of 200 and a spacing of 10 gives 630.01 / 210, which is 3. The 0.01 keeps such an exact fit
    // from losing a column to rounding. When the width is fitted to the content there is no given
    // room to divide, so everything goes in one row.
    const size_t columns = Fits(0) ? items : Saturate<size_t>((Room(0) + _spacing + 0.01f) / (_cell.x + _spacing));
    // Callers divide by this, so it is at least 1 even without items.
    return std::max<size_t>(columns, 1);
}

float Layout::Room(int axis) const {
    return std::max(RectTransform::Of(this)->Size()[axis] - _padding.Total()[axis], 0.f);
}

// The low edge of something that long, once it is aligned.
float Layout::AlignedStart(int axis, float extent) const {
    return RectTransform::Of(this)->LocalRect().min[axis] + _padding.low[axis] +
           (Room(axis) - extent) * _align.share[axis];
}

void Layout::ArrangeAlong(const Items& items, int axis) const {
    std::vector<float> extents;
    float fitted = 0;
    float growers = 0;
    for (RectTransform* item : items) {
        extents.push_back(WantedExtent(*item, axis));
        if (FittedContent(*item, axis)) fitted += extents.back();
        if (Grows(*item, axis)) ++growers;
    }
    // It reads the extents afresh at each call, so the alignment further down uses the length
    // after sharing out or shrinking.
    const auto length = [&] { return Span(std::accumulate(extents.begin(), extents.end(), 0.f), extents.size()); };

    // Spare room goes to the items that stretch; too little is taken from the fitted ones, whose text then shrinks.
    const float spare = Room(axis) - length();
    for (size_t i = 0; i < items.size(); ++i) {
        // Growers stand at 0 until now, so the share is their whole extent. A room of 500 with two
        // fixed items of 100, two growers and a spacing of 10 leaves 500 - 230 = 270, or 135 each.
        if (spare > 0 && Grows(*items[i], axis)) extents[i] = spare / growers;
        // All fitted items shrink by the same factor: 200 and 100 that are 60 too long become 160
        // and 80. The floor of 0 matters when the lack is greater than all of them together.
        if (spare < 0 && fitted > 0 && FittedContent(*items[i], axis)) extents[i] *= std::max(1 + spare / fitted, 0.f);
    }

    // A row runs rightwards, a column downwards.
    float edge = AlignedStart(axis, length());
    for (size_t step = 0; step < items.size(); ++step) {
        // Placing starts from the low edge and y runs upwards, so a column is walked from its last
        // item to put the first on top.
        const size_t i = axis == 0 ? step : items.size() - 1 - step;
        items[i]->Place(axis, edge, extents[i]);
        edge += extents[i] + _spacing;
    }
}

void Layout::ArrangeAcross(const Items& items, int axis) const {
    for (RectTransform* item : items) {
        float extent = Grows(*item, axis) ? Room(axis) : WantedExtent(*item, axis);
        if (FittedContent(*item, axis)) extent = std::min(extent, Room(axis));
        item->Place(axis, AlignedStart(axis, extent), extent);
    }
}

// Each row is aligned by itself, so a short last row can be centred.
void Layout::ArrangeGrid(const Items& items, int axis) const {
    const size_t columns = Columns(items.size());
    const size_t rows = (items.size() + columns - 1) / columns;
    for (size_t i = 0; i < items.size(); ++i) {
        const size_t row = i / columns;
        // With 7 items in 3 columns the last row holds 7 - 6 = 1 cell, and its width is aligned as
        // such.
        const size_t cells = axis == 0 ? std::min(columns, items.size() - row * columns) : rows;
        // Rows are numbered from the top but placed from the bottom, so row 0 of 3 takes place 2.
        const size_t place = axis == 0 ? i % columns : rows - 1 - row;
        const float start = AlignedStart(axis, Span(_cell[axis] * static_cast<float>(cells), cells));
        items[i]->Place(axis, start + (_cell[axis] + _spacing) * static_cast<float>(place), _cell[axis]);
    }
}
