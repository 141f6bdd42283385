// Orders of levels to play.
#pragma once

#include "core/settings/LevelSettings.h"

namespace SequenceBuilder {
std::vector<uint32_t> BuildDefault();
// One level of each type in the pattern; none comes twice until its type has run out.
std::vector<uint32_t> BuildByPattern(const std::vector<EnumLevelType>& pattern);
// Moves one level, drawn at random, from `original` to `shuffled`. From an empty pool it draws any level of the type.
void AddRandomLevelToShuffle(std::vector<LevelData>& original, std::vector<uint32_t>& shuffled,
                             EnumLevelType levelType);
}  // namespace SequenceBuilder
