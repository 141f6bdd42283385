/*
 * Plays, stops and adjusts sounds by name through one sounds manager that outlives scenes. Init
 * starts its creation, which finishes later; until then the functions do nothing or return an
 * empty result. The manager and its audio listener are kept in run-scoped state that the functions
 * share. Muting acts on the listener and so on the sound as a whole, while the other calls act on
 * the source of a clip.
 */
#include "services/sound/Sound.h"

#include <fmt/format.h>

#include "core/settings/GameSettings.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/platform/EngineLog.h"
#include "engine/platform/RunScoped.h"
#include "engine/scene/Scenes.h"
#include "foundation/log/Error.h"
#include "foundation/pool/Assets.h"
#include "services/sound/SoundsManager.h"

namespace {

struct State : Tracked {
    Ref<SoundsManager> sounds;
    Ref<AudioListener> listener;
};

// False until the routine in CreateManager has finished loading.
bool HasManager() {
    return RunScoped<State>().sounds;
}

std::string NotFound(std::string_view soundName) {
    return fmt::format("Sound {} not found!", soundName);
}

// For callers that treat an unknown name as an error. They check for the manager first, since
// GetClip also returns null without one.
SoundClip& RequireClip(std::string_view soundName) {
    SoundClip* clip = Sound::GetClip(soundName);
    if (!clip) throw std::runtime_error(NotFound(soundName));
    return *clip;
}

void SetMuted(bool muted) {
    AudioListener* listener = RunScoped<State>().listener;
    // Before the manager exists a call has no effect, which is why CreateManager applies the
    // setting once more when the listener is there.
    if (!listener) return;
    listener->SetPaused(muted);
    listener->SetVolume(muted ? 0 : 1);
}

Routine CreateManager(State& state) {
    // A repeated Init finds the manager and reuses it.
    if (!state.sounds) state.sounds = co_await Assets::CreateImmortalAsync<SoundsManager>("Main/SoundsManager");
    state.listener = state.sounds->GetComponent<AudioListener>();
    if (!GameSettings::SoundIsActive()) Sound::Mute();
}

}  // namespace

namespace Sound {

void Init() {
    State& state = RunScoped<State>();
    for (const SceneObject* top : Scenes::TopObjects()) {
        for (AudioListener* listener : top->GetComponentsInChildren<AudioListener>()) {
            // Removes the listeners that scenes bring along and spares the manager's own. On the
            // first call none is stored yet, so those found are all removed.
            if (listener != state.listener) listener->DestroyComponent();
        }
    }
    StartRoutine(&state, CreateManager(state));
}

void Play(std::string_view soundName) {
    if (!HasManager()) return;
    const SoundClip& clip = RequireClip(soundName);
    // A disabled clip is skipped silently, but an unknown name has already thrown above.
    if (!clip.disabled) clip.Source->Play();
}

void PlayRandomBySuffix(std::string_view soundName, int variationsCount) {
    // Every shot comes through here, so the name is put together on the stack.
    fmt::memory_buffer name;
    // The variations are numbered from 1: "Shot" with 3 variations asks for Range(1, 4) and can
    // give "Shot2".
    fmt::format_to(fmt::appender(name), "{}{}", soundName, Random::Range(1, variationsCount + 1));
    // The buffer has no terminating zero, so its size goes along with it.
    Play({name.data(), name.size()});
}

void Stop(std::string_view soundName) {
    if (!HasManager()) return;
    const SoundClip* clip = GetClip(soundName);
    // Unlike Play, this only warns about an unknown name.
    clip ? clip->Source->Stop() : EngineLog::Warning(NotFound(soundName));
}

void StopAll() {
    if (!HasManager()) return;
    for (const SoundClip& clip : RunScoped<State>().sounds->Clips()) clip.Source->Stop();
}

bool IsPlaying(std::string_view soundName) {
    return HasManager() && RequireClip(soundName).Source->IsPlaying();
}

void SetPitch(std::string_view soundName, float pitch) {
    if (HasManager()) RequireClip(soundName).Source->SetPitch(pitch);
}

float GetVolume(std::string_view soundName) {
    // This is the figure kept in the clip. SetVolume changes the source and leaves this number as
    // it was.
    return HasManager() ? RequireClip(soundName).volume : 0;
}

void SetVolume(std::string_view soundName, float value) {
    if (HasManager()) SetVolume(&RequireClip(soundName), value);
}

void SetVolume(SoundClip* soundClip, float value) {
    // The public overload accepts a pointer straight from GetClip, which may be null.
    Error::Verify(soundClip != nullptr, "Sound not found!");
    soundClip->Source->SetVolume(value);
}

// Compares names one after another and returns the first match. The pointer leads into the
// manager's vector, so do not keep it across a change to that list.
SoundClip* GetClip(std::string_view soundName) {
    if (!HasManager()) return nullptr;
    std::vector<SoundClip>& clips = RunScoped<State>().sounds->Clips();
    const auto clip = std::ranges::find(clips, soundName, &SoundClip::name);
    return clip == clips.end() ? nullptr : &*clip;
}

void Mute() {
    SetMuted(true);
}

void Unmute() {
    // A player who has turned the sound off stays muted, whoever asks to unmute.
    if (GameSettings::SoundIsActive()) SetMuted(false);
}

}  // namespace Sound
