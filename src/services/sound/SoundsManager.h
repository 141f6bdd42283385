// Gives every clip of every pack its own audio source, and names the current pack.
#pragma once

#include "engine/scene/Component.h"
#include "services/sound/SoundContent.h"

class SoundsManager : public Component {
public:
    std::vector<SoundClip>& Clips() { return _content.Sounds.at(_currentSoundPack).Clips; }
    void SetSoundPack(int index) { _currentSoundPack = index; }

private:
    void Describe(Fields& fields) override { fields("content", _content)("currentSoundPack", _currentSoundPack); }
    void Awake() override;

    SoundContent _content;
    int _currentSoundPack = 0;
};
