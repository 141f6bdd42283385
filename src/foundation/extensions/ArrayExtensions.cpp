/*
 * Draws the random positions for the list templates, which do the swapping themselves through a
 * callback.
 */
#include "foundation/extensions/ArrayExtensions.h"

#include "engine/math/Random.h"

size_t ArrayExtensions::RandomIndex(size_t count) {
    return Random::Range(0, int(count));
}

void ArrayExtensions::ForEachShuffleSwap(int count, int32_t seed, const std::function<void(int, int)>& swap) {
    RandomGenerator generator = seed >= 0 ? RandomGenerator(seed) : Random::State();
    // Lists of 0 or 1 elements get no swap.
    for (int i = count - 1; i >= 1; --i) swap(i, generator.Range(0, i));
}
