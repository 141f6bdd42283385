// The machine's sound output, or nothing (and a log line) when it has none.
//
// An army fires dozens of shots a second, so short clips share a few voices and each starts softer the more are
// sounding. Long clips and loops are rare and mean something: they play as loud as they were asked to.
#pragma once

#include <memory>

#include "engine/audio/IAudioDevice.h"

std::unique_ptr<IAudioDevice> OpenMixerDevice();
