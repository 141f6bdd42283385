// What one crate holds: amounts of consumables, each named by the id of its loot record.
#pragma once

#include <vector>

#include "foundation/records/conf/ConfItems.h"

class RewardsPack {
public:
    explicit RewardsPack(std::vector<ConfItemAmount> items) : _items(std::move(items)) {}

    const std::vector<ConfItemAmount>& Items() const { return _items; }
    // Pays at once, for a pack that will never be delivered.
    void Credit() const;

private:
    std::vector<ConfItemAmount> _items;
};

// The load of one plane.
using Delivery = std::vector<RewardsPack>;
