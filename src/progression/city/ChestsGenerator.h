// The coin prizes of the chests game: three each of three sizes, in a random order.
#pragma once

#include <vector>

#include "foundation/extensions/ArrayExtensions.h"

struct ChestsGenerator {
    std::vector<int> Rewards{50, 300, 150, 50, 300, 150, 50, 300, 150};

    ChestsGenerator() { ArrayExtensions::Shuffle(Rewards); }
};
