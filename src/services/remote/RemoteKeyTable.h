// The keys that can be tuned remotely, each with its built-in value and the form that a value must take.
#pragma once

#include <vector>

#include "sdk/remote/RemoteValue.h"

// One remotely tuned key.
struct RemoteDataItem {
    enum class ReadAs { BOOLEAN, INTEGER, NUMBER, TIME_OF_DAY };

    std::string Key;
    RemoteDefault DefaultValue;
    ReadAs readAs;

    // Whether those who listen to this key can read `value`.
    bool Accepts(const RemoteValue& value) const;
};

// Every key, in the order in which they are delivered.
std::vector<RemoteDataItem> RemoteKeyTable();
