/*
 * Builds one Buff from each configured entry and finds them by a linear search on their type.
 */
#include "core/settings/BuffSettings.h"

#include "foundation/log/Error.h"

BuffSettings::BuffSettings(const ConfGameBuffs& config) {
    for (const ConfBuff& buff : config.buffs) {
        // Looks among the entries added so far, so of two equal types the second one is caught.
        Error::Verify(!TryGet(buff.buffType), "The config contains a duplicate buff.");
        _loadedBuffs.emplace_back(buff);
    }
}

const Buff* BuffSettings::TryGet(EnumBuffType type) const {
    const auto found = std::ranges::find(_loadedBuffs, type, &Buff::Type);
    return found == _loadedBuffs.end() ? nullptr : &*found;
}
