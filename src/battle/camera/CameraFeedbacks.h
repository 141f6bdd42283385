// The effects that the camera rig can play on itself.
#pragma once

#include "engine/feedback/FeedbackPlayer.h"

class CameraFeedbacks : public Component {
public:
    void Shake() {
        if (_shake) _shake->Play();
    }

private:
    void Describe(Fields& fields) override { fields("shake", _shake); }

    Ref<FeedbackPlayer> _shake;
};
