// Draws items with replacement, each as often as the whole part of its Weight() says.
#pragma once

#include <vector>

#include "engine/math/Random.h"
#include "engine/math/Saturate.h"
#include "foundation/log/Error.h"

// ChangeItems has to supply a list before the first Roll. An empty list is accepted there, but
// Roll refuses it.
template <class T>
class ItemRandomizer {
public:
    const std::vector<T>& Items() const { return _weightedItems; }

    void ChangeItems(std::vector<T> items) {
        for (const T& item : items) Error::Verify(WeightOf(item) >= 0, "A weight cannot be negative.");
        _weightedItems = std::move(items);
    }

    const T& Roll() const {
        int total = 0;
        // The sum stops at the largest int instead of overflowing to a negative total.
        for (const T& item : _weightedItems) total = SaturatingAdd(total, WeightOf(item));
        Error::Verify(total > 0, "There is nothing to draw.");

        auto item = _weightedItems.begin();
        // Weights 2, 0 and 3 give lots 0 to 4: 0 and 1 take the first item, 2 to 4 the third. The
        // lot is below the total, so the walk stops before the end.
        for (int lot = Random::Range(0, total); lot >= WeightOf(*item); ++item) lot -= WeightOf(*item);
        return *item;
    }

private:
    // 2.9 counts as 2, and 0.5 as 0, which is never drawn.
    static int WeightOf(const T& item) { return Saturate<int>(item.Weight()); }

    std::vector<T> _weightedItems;
};
