/*
 * Copies the bonuses to and from the save, mending what it loads.
 */
#include "core/state/BonusesSaveData.h"

#include <algorithm>

#include "core/save/SavedValue.h"
#include "foundation/records/data/DataGame.h"

void BonusesSaveData::Load(const DataGame& data) {
    _data = data.bonuses;
    // Must run before the air strike is added below, because after that the list is never empty.
    if (_data.bonuses.empty()) _data.airStrikeFirstUse = true;
    for (DataBonus& bonus : _data.bonuses) {
        // ReadTime has already reported a bad text; clearing it turns it into an unset time.
        if (!SavedValue::ReadTime(bonus.lastUsedTime)) bonus.lastUsedTime.clear();
    }
    if (std::ranges::count(_data.bonuses, EnumBonusType::AIR_STRIKE, &DataBonus::type) == 0) {
        _data.bonuses.emplace_back().type = EnumBonusType::AIR_STRIKE;
    }
}

void BonusesSaveData::Save(DataGame& data) const {
    data.bonuses = _data;
}
