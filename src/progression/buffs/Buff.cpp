/*
 * Reads a buff's bought level from the save and finds the config row for a level.
 */
#include "progression/buffs/Buff.h"

#include "core/save/Save.h"
#include "core/state/Buffs.h"

int Buff::GetCurrentLevel() const {
    return Save::Buffs().GetLevel(Type());
}

const ConfBuffLevel& Buff::GetLevelInfo(int level) const {
    if (level == CURRENT_LEVEL) level = GetCurrentLevel();
    // Levels count from 1, rows from 0. With five levels, 0 gives the first row and 9 the fifth.
    return _config->progression.levels.at(std::max(std::min(level, MaxLevel()), 1) - 1);
}
