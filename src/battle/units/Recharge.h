// The wait of a heavy weapon whose period changes with its level.
#pragma once

#include <optional>

#include "core/time/Timer.h"

// A wait that is under way keeps the time it has left; any other starts half done.
inline Timer Recharge(const std::optional<Timer>& old, float period) {
    return Timer(period, old && !old->IsCompleted() ? old->RemainingTime() : period / 2);
}
