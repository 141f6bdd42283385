// Plays the current sound pack's clips by name. A name that the pack lacks throws, except in Stop and GetClip.
// Until Init has made the manager, calls are ignored.
#pragma once

#include <string_view>

struct SoundClip;

namespace Sound {

void Init();

// From the beginning: one clip never sounds twice at once.
void Play(std::string_view soundName);
// One of soundName1 ... soundName<variationsCount>.
void PlayRandomBySuffix(std::string_view soundName, int variationsCount);
void Stop(std::string_view soundName);
void StopAll();
bool IsPlaying(std::string_view soundName);

void SetPitch(std::string_view soundName, float pitch);
// The authored volume, whatever SetVolume has done since.
float GetVolume(std::string_view soundName);
void SetVolume(std::string_view soundName, float value);
void SetVolume(SoundClip* soundClip, float value);
SoundClip* GetClip(std::string_view soundName);

void Mute();
// Only while the player's sound switch is on.
void Unmute();

}  // namespace Sound
