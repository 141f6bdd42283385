// The root of every record that the config bundle stores under an id of its own.
#pragma once

#include "foundation/records/Record.h"

struct ConfBase : BaseMetaStruct {
    RECORD(ConfBase, BaseMetaStruct);
    FIELD(uint32_t, id) = 0;    // 28 bits; the bundle's index has the last word
    FIELD(std::string, strid);  // the alias, such as "@market/market"
};
