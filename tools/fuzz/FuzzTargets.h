// What the fuzzers do with one input. The tests replay tests/fuzz/corpus/ through the same two functions.
// Each says whether the input was accepted; an exception that leaves one is a fault.
#pragma once

#include "foundation/extensions/ByteView.h"

// A save as it is after deciphering.
bool FuzzSave(ByteView input);
// A config bundle: its index, then every record.
bool FuzzBundle(ByteView input);
