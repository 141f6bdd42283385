/*
 * Gives each clip of every pack its source up front, so changing the pack later only changes an
 * index and builds nothing.
 */
#include "services/sound/SoundsManager.h"

#include "engine/audio/AudioSource.h"

void SoundsManager::Awake() {
    for (SoundPack& pack : _content.Sounds) {
        // Taken by reference, so that Source lands in the stored content that Clips() hands out,
        // not in a copy.
        for (SoundClip& sound : pack.Clips) {
            sound.Source = Object()->AddComponent<AudioSource>();
            sound.Source->SetVolume(sound.volume);
            sound.Source->SetPitch(sound.pitch);
            sound.Source->SetLoop(sound.loop);
            sound.Source->SetClip(sound.clip.empty() ? "sounds/" + sound.name : sound.clip);
        }
    }
}
