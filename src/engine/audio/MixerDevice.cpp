/*
 * Plays clips through SDL_mixer, one voice to a channel. Load resamples a file and keeps it; Play
 * finds a free channel and notes there a fresh id, by which the other calls find the channel
 * again. OpenMixerDevice must open the audio before it builds the device, whose destructor closes
 * it.
 */
#include "engine/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <vector>

#include "engine/math/Saturate.h"
#include "engine/platform/EngineLog.h"

namespace {

constexpr int RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_FRAMES = 512;
constexpr int CHANNELS = 32;
// Measured after resampling: 0.7 s is 30870 frames, so a 1 s clip at pitch 2 counts as short.
constexpr float SHORT_CLIP_SECONDS = 0.7f;
constexpr int MAX_SHORT_VOICES = 10;
constexpr int SHORT_VOICES_AT_FULL_VOLUME = 3;
// A wave that is cut off clicks.
constexpr int FADE_OUT_MS = 20;

using Frame = std::array<Sint16, STEREO>;

int ToMixerVolume(float volume) {
    return Saturate<int>(std::round(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The mixer knows no pitch, so a clip is resampled once, when it is loaded.
std::vector<Frame> Resample(std::span<const Frame> frames, double pitch) {
    std::vector<Frame> result;
    // Needs a pitch above 0, or it would never end. Stops where no next frame is left to blend
    // with: 5 frames at pitch 2 give those at 0 and 2.
    for (double at = 0; at + 1 < static_cast<double>(frames.size()); at += pitch) {
        const auto index = Saturate<size_t>(at);
        Frame& frame = result.emplace_back();
        for (int side = 0; side < STEREO; ++side) {
            frame[side] = Saturate<Sint16>(std::lerp(frames[index][side], frames[index + 1][side], at - index));
        }
    }
    return result;
}

class MixerDevice final : public IAudioDevice {
public:
    MixerDevice() { Mix_AllocateChannels(CHANNELS); }

    ~MixerDevice() override {
        // Ends all playing before the members go, as channels read from the frames in _clips.
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    ClipId Load(const std::filesystem::path& file, float pitch) override {
        // Clamped before the search, so that pitch 5 finds the clip stored at 4.
        pitch = std::clamp(pitch, 0.1f, 4.0f);
        const auto known =
            std::ranges::find_if(_clips, [&](const Clip& c) { return c.file == file && c.pitch == pitch; });
        if (known != _clips.end()) return known - _clips.begin();

        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> wave(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
        if (!wave) throw std::runtime_error(fmt::format("Cannot load {}: {}", file.string(), Mix_GetError()));
        // The mixer converts a file to the format it was opened with, here 16-bit stereo, so the
        // bytes can be read as Frames.
        const std::span frames(reinterpret_cast<const Frame*>(wave->abuf), wave->alen / sizeof(Frame));
        // Growing a deque at its end moves no element, so chunks that are playing keep their
        // addresses.
        Clip& clip = _clips.emplace_back(Clip{file, pitch, Resample(frames, pitch)});
        clip.chunk = {.abuf = reinterpret_cast<Uint8*>(clip.frames.data()),
                      .alen = static_cast<Uint32>(clip.frames.size() * sizeof(Frame)),
                      .volume = MIX_MAX_VOLUME};
        return _clips.size() - 1;
    }

    VoiceId Play(ClipId clipId, float volume, bool loop) override {
        Clip& clip = _clips.at(clipId);
        const bool isShort = !loop && clip.frames.size() < SHORT_CLIP_SECONDS * RATE;
        // Short sounds would pile up behind a pause and all go off at its end.
        if (_paused && !loop) return NO_VOICE;
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0) return NO_VOICE;

        const float gain = isShort ? MakeRoomForShortVoice() : 1;
        // Counting up first makes the first id 1, which keeps it apart from NO_VOICE.
        _voices[channel] = {++_lastVoice, isShort, gain};
        Mix_Volume(channel, ToMixerVolume(volume * gain));
        Mix_PlayChannel(channel, &clip.chunk, loop ? -1 : 0);
        if (_paused) Mix_Pause(channel);
        return _lastVoice;
    }

    void Stop(VoiceId voice) override {
        const std::optional<int> channel = ChannelOf(voice);
        if (!channel) return;
        // Forgotten at once: during the fade the channel is still busy, but the voice no longer
        // counts as playing.
        _voices[*channel] = {};
        if (_paused) {
            // A paused channel would not get on with its fade.
            Mix_HaltChannel(*channel);
        } else {
            Mix_FadeOutChannel(*channel, FADE_OUT_MS);
        }
    }

    bool IsPlaying(VoiceId voice) const override { return ChannelOf(voice).has_value(); }

    void SetVolume(VoiceId voice, float volume) override {
        if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, ToMixerVolume(volume * _voices[*channel].gain));
    }

    void SetPaused(bool paused) override {
        _paused = paused;
        paused ? Mix_Pause(-1) : Mix_Resume(-1);
    }

    void SetMasterVolume(float volume) override { Mix_MasterVolume(ToMixerVolume(volume)); }

private:
    struct Clip {
        std::filesystem::path file;
        float pitch;
        std::vector<Frame> frames;
        Mix_Chunk chunk{};
    };

    struct Voice {
        VoiceId id = NO_VOICE;
        bool isShort = false;
        float gain = 1;
    };

    std::optional<int> ChannelOf(VoiceId voice) const {
        // Unused entries hold this id too and would match.
        if (voice == NO_VOICE) return {};
        const int channel = static_cast<int>(std::ranges::find(_voices, voice, &Voice::id) - _voices.begin());
        // An entry outlasts its sound, so the mixer is asked as well. A paused channel still
        // counts as playing.
        if (channel == CHANNELS || !Mix_Playing(channel)) return {};
        return channel;
    }

    // Returns the share of its volume that the newcomer gets.
    float MakeRoomForShortVoice() {
        int sounding = 0;
        VoiceId oldest = _lastVoice;
        for (int channel = 0; channel < CHANNELS; ++channel) {
            if (!_voices[channel].isShort || !Mix_Playing(channel)) continue;
            ++sounding;
            oldest = std::min(oldest, _voices[channel].id);
        }
        // Leaves at most 10 with the newcomer. The sum below still counts the one stopped: 2
        // sounding give sqrt(3/3) = 1, 5 give sqrt(3/6) = 0.71 and 10 give sqrt(3/11) = 0.52.
        if (sounding >= MAX_SHORT_VOICES) Stop(oldest);
        // Unrelated sounds add up in power, so the root keeps the crowd about as loud as a few.
        return std::min(1.0f, std::sqrt(float{SHORT_VOICES_AT_FULL_VOLUME} / static_cast<float>(sounding + 1)));
    }

    std::deque<Clip> _clips;  // the mixer holds pointers into these
    std::array<Voice, CHANNELS> _voices;
    VoiceId _lastVoice = NO_VOICE;
    bool _paused = false;
};

}  // namespace

std::unique_ptr<IAudioDevice> OpenMixerDevice() {
    const bool hasAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The final 0 allows no other format, which RATE and Frame rely on.
    if (hasAudio && Mix_OpenAudioDevice(RATE, AUDIO_S16SYS, STEREO, BUFFER_FRAMES, nullptr, 0) == 0) {
        return std::make_unique<MixerDevice>();
    }
    EngineLog::Warning(fmt::format("No sound: {}", SDL_GetError()));
    if (hasAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}
