// The feedback step that plays a clip of the sound pack; with `variations`, one of sound1 ... sound<variations>.
#pragma once

#include "engine/feedback/Feedback.h"
#include "services/sound/Sound.h"

class SoundFeedback : public Feedback {
    void Describe(Fields& fields) override {
        Feedback::Describe(fields);
        fields("sound", _sound)("variations", _variations);
    }

    void Play(const FeedbackCue&) override {
        if (_variations > 0) return Sound::PlayRandomBySuffix(_sound, _variations);
        Sound::Play(_sound);
    }

    std::string _sound;
    int _variations = 0;
};
