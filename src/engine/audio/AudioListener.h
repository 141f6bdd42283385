// The ear of the scene: pauses the whole output and sets its volume. It also holds it while the game is minimised.
#pragma once

#include "engine/scene/Component.h"

class AudioListener : public Component {
public:
    void SetPaused(bool paused);
    float Volume() const { return _volume; }
    void SetVolume(float volume);

private:
    void OnApplicationPause(bool isPaused) override;
    void Apply() const;

    bool _paused = false;
    bool _minimised = false;
    float _volume = 1;
};
