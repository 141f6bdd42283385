/*
 * Keeps one saved level for each bought buff and takes the upper limit from the buff catalogue, so
 * upgrading needs GameSettings to be loaded.
 */
#include "core/state/Buffs.h"

#include <algorithm>

#include "core/settings/BuffSettings.h"
#include "core/settings/GameSettings.h"
#include "engine/math/Saturate.h"
#include "foundation/records/data/DataGame.h"

int Buffs::GetLevel(EnumBuffType buffType) const {
    const auto found = std::ranges::find(_buffs, buffType, &DataBuff::type);
    // A buff without an entry has level 0.
    return found == _buffs.end() ? 0 : Saturate<int>(found->level);
}

void Buffs::UpgradeLevel(EnumBuffType type) {
    const Buff* buff = GameSettings::Buffs().TryGet(type);
    bool upgraded = false;
    for (DataBuff& saved : _buffs) {
        if (saved.type != type || !buff) continue;
        // With a last level of 5, 4 becomes 5 and 5 stays 5. The saturating add keeps the largest
        // value from wrapping to 0 before the limit is applied.
        saved.level = std::min(SaturatingAdd(saved.level, 1u), uint32_t(buff->MaxLevel()));
        upgraded = true;
    }
    if (!upgraded) _buffs.emplace_back(type, 1);
}

void Buffs::Load(const DataGame& data) {
    _buffs = data.buffs.buffs;
}

void Buffs::Save(DataGame& data) const {
    data.buffs.buffs = _buffs;
}
