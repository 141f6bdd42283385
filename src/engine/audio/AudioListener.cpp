/*
 * Remembers the pause and volume settings and sends them all to the device after each change.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioOutput.h"
#include "engine/platform/RunScoped.h"

void AudioListener::SetPaused(bool paused) {
    _paused = paused;
    Apply();
}

void AudioListener::SetVolume(float volume) {
    _volume = volume;
    Apply();
}

void AudioListener::OnApplicationPause(bool isPaused) {
    _minimised = isPaused;
    Apply();
}

void AudioListener::Apply() const {
    const auto& device = RunScoped<AudioOutput>().device;
    if (!device) return;
    // Two separate reasons: coming back from minimised does not lift a pause that was asked for.
    device->SetPaused(_paused || _minimised);
    device->SetMasterVolume(_volume);
}
