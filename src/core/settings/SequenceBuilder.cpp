/*
 * Produces level orders from the loaded catalogue, so GameSettings::Load must have run. The
 * default order is copied from the config, while a pattern is filled slot by slot from one
 * shrinking pool for each type.
 */
#include "core/settings/SequenceBuilder.h"

#include "core/settings/GameSettings.h"
#include "engine/math/Random.h"

namespace {
std::vector<LevelData> LevelsOf(EnumLevelType type) {
    return GameSettings::Levels().GetBy([type](const LevelData& level) { return level.Type == type; });
}
}  // namespace

std::vector<uint32_t> SequenceBuilder::BuildDefault() {
    return GameSettings::Levels().DefaultSequence();
}

std::vector<uint32_t> SequenceBuilder::BuildByPattern(const std::vector<EnumLevelType>& pattern) {
    std::map<EnumLevelType, std::vector<LevelData>> pools;
    std::vector<uint32_t> sequence;
    // An existing pool wins over the fresh list passed here, so levels already drawn stay out.
    for (const EnumLevelType type : pattern)
        AddRandomLevelToShuffle(pools.try_emplace(type, LevelsOf(type)).first->second, sequence, type);
    return sequence;
}

void SequenceBuilder::AddRandomLevelToShuffle(std::vector<LevelData>& original, std::vector<uint32_t>& shuffled,
                                              EnumLevelType levelType) {
    std::vector<LevelData> all;
    // The refill goes into a local list and `original` stays empty. With levels 4 and 7, two draws
    // give both, and a third gives either one.
    std::vector<LevelData>& pool = original.empty() ? all = LevelsOf(levelType) : original;
    const int index = Random::Range(0, static_cast<int>(pool.size()));
    // When the type has no levels at all, at() throws before anything is added.
    shuffled.push_back(pool.at(index).ID);
    pool.erase(pool.begin() + index);
}
