/*
 * Turns each kind of game feedback into a call to the haptics SDK. Playing and stopping both pass
 * VibrationOn first, so with the switch off or no support the SDK is asked neither to play nor to
 * stop.
 */
#include "services/sound/Vibration.h"

#include "core/settings/GameSettings.h"
#include "sdk/Sdks.h"

namespace Vibration {

static void Vibrate(HapticKind kind) {
    if (VibrationOn()) Sdks::Haptics().Play(OneShotHaptic{.kind = kind});
}

// The setting is tested first: while it is off, the SDK is not even asked for support.
bool VibrationOn() {
    return GameSettings::VibrationIsActive() && Sdks::Haptics().IsSupported();
}

void VibrateLight() {
    Vibrate(HapticKind::LIGHT_IMPACT);
}

void VibrateMedium() {
    Vibrate(HapticKind::MEDIUM_IMPACT);
}

void VibrateHeavy() {
    Vibrate(HapticKind::HEAVY_IMPACT);
}

void VibrateFailure() {
    Vibrate(HapticKind::FAILURE);
}

void VibrateSuccess() {
    Vibrate(HapticKind::SUCCESS);
}

void VibrateWarning() {
    Vibrate(HapticKind::WARNING);
}

void VibrateCustom(const ContinuousHaptic& haptic) {
    if (VibrationOn()) Sdks::Haptics().Play(haptic);
}

void StopAllHaptics() {
    if (VibrationOn()) Sdks::Haptics().StopAll(/*alsoRumble=*/false);
}

void StopContinuousHaptic() {
    if (VibrationOn()) Sdks::Haptics().StopContinuous(/*alsoRumble=*/false);
}

}  // namespace Vibration
