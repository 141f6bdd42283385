// This run's sound output. It starts with no device, and then playing costs nothing: the window gives it the
// machine's before the first scene loads.
#pragma once

#include <memory>

#include "engine/audio/IAudioDevice.h"

struct AudioOutput {
    std::unique_ptr<IAudioDevice> device;
};
