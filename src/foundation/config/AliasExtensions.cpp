/*
 * Derives names from a record's strid by plain text edits on a copy, leaving the record unchanged.
 */
#include "foundation/config/AliasExtensions.h"

#include <algorithm>

#include "foundation/extensions/TextExtensions.h"

std::string Extensions::StatsAlias(const ConfBase& proto) {
    // The first character goes, whatever it is. An empty strid needs the 0, since substr(1) would
    // throw.
    return proto.strid.substr(proto.strid.empty() ? 0 : 1);
}

std::string Extensions::StatsAliasWithout(const ConfBase& proto, std::string_view toRemove) {
    std::string alias = StatsAlias(proto);
    // An empty text is found everywhere, so the loop below would never end.
    if (toRemove.empty()) return alias;
    for (size_t at = 0; (at = alias.find(toRemove, at)) != alias.npos;) alias.erase(at, toRemove.size());
    return alias;
}

std::string Extensions::ShortAlias(const ConfBase& proto) {
    return BaseName(proto.strid);
}

std::string Extensions::GetSceneName(const ConfBase& proto) {
    std::string name = proto.strid;
    std::erase(name, '@');
    std::ranges::replace(name, '/', '_');
    return name;
}
