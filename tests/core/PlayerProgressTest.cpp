/*
 * Loads a small set of levels into the global game settings, then asks a fresh PlayerProgress
 * which level comes next for several counts of completed levels.
 */
#include "core/state/PlayerProgress.h"

#include "core/settings/GameSettings.h"
#include "foundation/config/Configs.h"
#include "foundation/records/conf/ConfLevels.h"
#include "foundation/records/data/DataGame.h"
#include "support/EngineTest.h"

namespace {

using PlayerProgressTest = EngineTest;

TEST_F(PlayerProgressTest, TheSequenceWaitsAtItsStartUntilTheTutorialLevelsAreDone) {
    ConfGameLevels levels;
    for (const uint32_t id : {1, 2, 3, 4}) {
        ConfLevelData& level = levels.levels.emplace_back();
        level.levelID = id;
        level.levelType = id <= 2 ? EnumLevelType::TUTORIAL : EnumLevelType::COMMON;
    }
    // The sequence names only the common levels, 3 and 4; the tutorials 1 and 2 come before it.
    levels.original = {3, 4};
    const ConfGameBuffs buffs;
    GameSettings::Load(levels, buffs);

    const Configs configs;
    // With 0 or 2 levels completed the sequence is at its first entry, level 3. The third
    // completed level is the first beyond the two tutorials and moves it on to level 4.
    for (const auto& [completed, levelId] : {std::pair{0u, 3u}, {2u, 3u}, {3u, 4u}}) {
        DataGame data;
        data.progress.completed = completed;
        PlayerProgress progress(configs);
        progress.Load(data);
        EXPECT_EQ(progress.LevelId(), levelId) << completed;
    }
}

}  // namespace
