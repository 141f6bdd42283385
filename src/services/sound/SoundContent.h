// The sounds as the content writes them: packs of named clips, of which Sound plays the current one.
#pragma once

#include "engine/scene/Fields.h"

class AudioSource;

// One authored sound.
struct SoundClip {
    Ref<AudioSource> Source;  // made by the manager
    std::string name;
    std::string clip;  // a resource path; "sounds/<name>" unless it is given
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool disabled = false;

    void Describe(Fields& fields) {
        fields("name", name)("clip", clip)("volume", volume)("pitch", pitch)("loop", loop)("disabled", disabled);
    }
};

struct SoundPack {
    std::vector<SoundClip> Clips;

    void Describe(Fields& fields) { fields("clips", Clips); }
};

struct SoundContent {
    std::vector<SoundPack> Sounds;

    void Describe(Fields& fields) { fields("sounds", Sounds); }
};
