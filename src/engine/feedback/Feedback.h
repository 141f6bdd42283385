// One step of a FeedbackPlayer.
#pragma once

#include <string>

#include "engine/scene/Fields.h"

// What a player was asked to play.
struct FeedbackCue {
    // The player's object, which is the target of any step that names none.
    Ref<SceneObject> object;
    Vec3 position{0};
    float intensity = 1;

    SceneObject* Or(SceneObject* target) const { return target ? target : object.Get(); }
};

class Feedback : public Tracked {
public:
    // Lets code find this step among its player's.
    const std::string& Label() const { return _label; }

    virtual void Describe(Fields& fields) { fields("label", _label)("delay", _delay); }

private:
    friend class FeedbackPlayer;

    // May come again before the last one is over. Tweens that the step owns are killed for it at Stop.
    virtual void Play(const FeedbackCue& cue) = 0;
    virtual void Stop() {}

    std::string _label;
    float _delay = 0;
};
