// The catalogue of levels: their kinds, their default order, and the patterns that later orders are drawn from.
#pragma once

#include "engine/tasks/Routine.h"
#include "foundation/records/conf/ConfLevels.h"

class SceneObject;

struct LevelData {
    EnumLevelType Type;
    uint32_t ID;
};

// Owns its list of types and IDs, but reads the sequence and the patterns straight from the
// config.
class LevelSettings {
public:
    using Predicate = std::function<bool(const LevelData&)>;

    explicit LevelSettings(const ConfGameLevels& config);

    // Refers into the config instead of copying, so the result is valid for as long as the config
    // is.
    const std::vector<uint32_t>& DefaultSequence() const { return _config.original; }
    const std::vector<EnumLevelType>& DefaultPattern() const { return _config.originalPattern.sequence; }
    const std::vector<ConfLevelsPattern>& Patterns() const { return _config.customPatterns; }
    // Draws from Patterns() only; DefaultPattern() is not added to the draw.
    const std::vector<EnumLevelType>& GetRandomPattern() const;
    int TutorialLenght() const { return _tutorialLength; }
    bool HasTutorial() const { return _tutorialLength > 0; }

    const std::vector<LevelData>& GetAll() const { return _levels; }
    // Returns copies in config order, and throws std::invalid_argument for an empty predicate.
    std::vector<LevelData> GetBy(const Predicate& conditional) const;
    std::vector<uint32_t> GetIDsBy(const Predicate& conditional) const;
    bool Contains(uint32_t id) const;

    static std::string GetPrefabPath(uint32_t id);
    static Task<SceneObject*> GetPrefabByID(uint32_t id);

private:
    // Held by reference, so the config must outlive this object. It also rules out assignment, so
    // a new catalogue has to be constructed in place.
    const ConfGameLevels& _config;
    std::vector<LevelData> _levels;
    int _tutorialLength = 0;
};
