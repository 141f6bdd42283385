/*
 * Passes commands to the run's device, by the ids of a loaded clip and of its latest voice.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioOutput.h"
#include "engine/resources/Resources.h"

namespace {

IAudioDevice* Device() {
    return RunScoped<AudioOutput>().device.get();
}

}  // namespace

void AudioSource::SetClip(std::string_view path) {
    const auto file = Resources::FindFile(path, ".wav");
    if (!file) throw ContentError(fmt::format("There is no sound clip {}", path));
    _file = *file;
    LoadClip();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = pitch;
    LoadClip();
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    if (IsPlaying()) Device()->SetVolume(_voice, volume);
}

void AudioSource::Play() {
    if (!_clip) return;
    // The voice id is about to be replaced; a voice left sounding could no longer be stopped.
    Stop();
    _voice = Device()->Play(*_clip, _volume, _loop);
}

void AudioSource::Stop() {
    if (IsPlaying()) Device()->Stop(_voice);
}

bool AudioSource::IsPlaying() const {
    return _clip && Device()->IsPlaying(_voice);
}

void AudioSource::LoadClip() {
    // A clip id exists only if a device loaded it, so the other methods test _clip before they use
    // the device.
    if (Device() && !_file.empty()) _clip = Device()->Load(_file, _pitch);
}
