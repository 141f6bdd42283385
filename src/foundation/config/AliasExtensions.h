// A config record's alias in the shapes that statistics and scene names want. The examples are for
// "@skills/tank/armor".
#pragma once

#include "foundation/records/conf/ConfBase.h"

namespace Extensions {

std::string StatsAlias(const ConfBase& proto);  // "skills/tank/armor"
std::string StatsAliasWithout(const ConfBase& proto, std::string_view toRemove);
std::string ShortAlias(const ConfBase& proto);    // "armor"
std::string GetSceneName(const ConfBase& proto);  // "skills_tank_armor"
inline uint32_t SafeId(const ConfBase* proto) {
    return proto ? proto->id : 0;
}

}  // namespace Extensions
