// Where sound comes out. A clip is a file made ready to play; a voice is one playing of a clip.
#pragma once

#include <cstdint>
#include <filesystem>

class IAudioDevice {
public:
    using ClipId = size_t;
    using VoiceId = uint64_t;
    static constexpr VoiceId NO_VOICE = 0;

    virtual ~IAudioDevice() = default;

    virtual ClipId Load(const std::filesystem::path& file, float pitch) = 0;
    // NO_VOICE when there is no room for one more.
    virtual VoiceId Play(ClipId clip, float volume, bool loop) = 0;
    // A voice that has ended is ignored.
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;

    virtual void SetPaused(bool paused) = 0;
    virtual void SetMasterVolume(float volume) = 0;
};
