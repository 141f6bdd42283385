// A routine that reports its progress, for the odd effect that is easier to write out than to compose from tweens.
#pragma once

#include "engine/platform/Time.h"
#include "engine/tasks/Routine.h"

namespace Tween {
// Calls `update` each frame with the share of `time` (in game seconds) gone by, and last of all with 1.
inline Routine RunTween(float time, std::function<void(float)> update) {
    for (float elapsed = 0; elapsed < time;) {
        update(elapsed / time);
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    update(1);
}
}  // namespace Tween
