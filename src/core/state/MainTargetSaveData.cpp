/*
 * Copies the boss's state between the save and memory, replacing values that the game could not
 * use.
 */
#include "core/state/MainTargetSaveData.h"

#include <cmath>

#include "core/save/SavedValue.h"
#include "foundation/records/data/DataGame.h"

void MainTargetSaveData::Load(const DataGame& data) {
    const DataMainTarget& saved = data.mainTarget;
    // Level 0 with no health marks a new game, which starts at full health. Level 3 with no health
    // is kept as it is.
    _isFirstEntry = saved.level == 0 && saved.remainingPointsPercent == 0;
    _data = {int(saved.level), _isFirstEntry ? 1 : saved.remainingPointsPercent};
    if (_data.Level < 0) {
        SavedValue::ReportDamage("the boss's level is negative");
        _data.Level = 0;
    }
    if (std::isnan(_data.RemainingPointsPercent)) {
        SavedValue::ReportDamage("the boss's health is not a number");
        _data.RemainingPointsPercent = 1;
    }
}

void MainTargetSaveData::Save(DataGame& data) const {
    data.mainTarget.level = uint32_t(_data.Level);
    data.mainTarget.remainingPointsPercent = _data.RemainingPointsPercent;
}
