// Tactile feedback. Nothing happens unless the player's switch is on and the device has haptics.
#pragma once

#include "sdk/haptics/Haptics.h"

namespace Vibration {

bool VibrationOn();

void VibrateLight();
void VibrateMedium();
void VibrateHeavy();
void VibrateFailure();
void VibrateSuccess();
void VibrateWarning();
void VibrateCustom(const ContinuousHaptic& haptic);
void StopAllHaptics();
void StopContinuousHaptic();

}  // namespace Vibration
