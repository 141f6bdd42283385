// Plays one clip, never twice at once.
#pragma once

#include <filesystem>

#include "engine/audio/IAudioDevice.h"
#include "engine/scene/Component.h"

class AudioSource : public Component {
public:
    // A WAV resource. Throws when there is none, with or without a sound device.
    void SetClip(std::string_view path);
    // Counts from the next Play.
    void SetPitch(float pitch);
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    // From the beginning.
    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    void OnDisable() override { Stop(); }
    void LoadClip();

    std::filesystem::path _file;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    std::optional<IAudioDevice::ClipId> _clip;
    IAudioDevice::VoiceId _voice = IAudioDevice::NO_VOICE;
};
