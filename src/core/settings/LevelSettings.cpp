/*
 * Turns the configured levels into a flat list of types and IDs, which the filters and lookups
 * then scan. The constructor also counts the tutorial levels and verifies that the default
 * sequence has none of them. Sequences and patterns are not copied but read from the config.
 */
#include "core/settings/LevelSettings.h"

#include "foundation/extensions/ArrayExtensions.h"
#include "foundation/log/Error.h"
#include "foundation/pool/Assets.h"

LevelSettings::LevelSettings(const ConfGameLevels& config) : _config(config) {
    for (const ConfLevelData& level : config.levels) _levels.push_back({level.levelType, level.levelID});
    // Needs _levels to be filled already, because GetIDsBy searches that list.
    const auto tutorials = GetIDsBy([](const LevelData& level) { return level.Type == EnumLevelType::TUTORIAL; });
    _tutorialLength = static_cast<int>(tutorials.size());
    Error::Verify(!ArrayExtensions::ContainsAnyOf(DefaultSequence(), tutorials),
                  "Default sequence has tutorial level.");
}

const std::vector<EnumLevelType>& LevelSettings::GetRandomPattern() const {
    return ArrayExtensions::RandomValue(Patterns()).sequence;
}

std::vector<LevelData> LevelSettings::GetBy(const Predicate& conditional) const {
    // Without this check an empty predicate would fail only when first called, and with no levels
    // it would pass unnoticed.
    if (!conditional) throw std::invalid_argument("conditional");
    std::vector<LevelData> matches;
    std::ranges::copy_if(_levels, std::back_inserter(matches), conditional);
    return matches;
}

std::vector<uint32_t> LevelSettings::GetIDsBy(const Predicate& conditional) const {
    std::vector<uint32_t> ids;
    for (const LevelData& level : GetBy(conditional)) ids.push_back(level.ID);
    return ids;
}

bool LevelSettings::Contains(uint32_t id) const {
    return std::ranges::find(_levels, id, &LevelData::ID) != _levels.end();
}

// The ID is written without padding, so 7 gives "Levels/Level7".
std::string LevelSettings::GetPrefabPath(uint32_t id) {
    return fmt::format("Levels/Level{0}", id);
}

Task<SceneObject*> LevelSettings::GetPrefabByID(uint32_t id) {
    return Assets::LoadAsync(GetPrefabPath(id));
}
