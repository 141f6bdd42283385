// Plays a list of game-feel steps together. docs/feedback.md lists the kinds of step.
//
//     FeedbackPlayer:
//       steps:
//         - {type: Scale, target: Body, amount: [0.1, -0.1, 0.1], duration: 0.2}
//         - {type: Particles, target: Dust, delay: 0.05}
#pragma once

#include "engine/feedback/Feedback.h"
#include "engine/scene/Component.h"

class FeedbackPlayer : public Component {
public:
    void Play() { Play(Object()->Position()); }
    // Intensity scales how far things move.
    void Play(Vec3 position, float intensity = 1);
    // Drops the steps still to come and puts back what the others moved.
    void Stop();

    // The first step of that class, or the last that also has the label. Null when there is none.
    template <class T>
    T* FindStep() const {
        for (const Step& step : _steps)
            if (T* match = dynamic_cast<T*>(step.feedback.get())) return match;
        return nullptr;
    }
    template <class T>
    T* FindStep(std::string_view label) const {
        return dynamic_cast<T*>(LastLabelled(label));
    }

    // Lets templates name T as a step's `type`.
    template <class T>
    static void RegisterStep(std::string type) {
        RegisterStep(std::move(type), []() -> Feedback* { return new T; });
    }

    void Describe(Fields& fields) override;

private:
    using Factory = Feedback* (*)();
    struct Step {
        Factory create = nullptr;
        std::unique_ptr<Feedback> feedback;
    };
    friend struct FieldCodec<Step>;

    static void RegisterStep(std::string type, Factory create);
    Feedback* LastLabelled(std::string_view label) const;
    void OnEnable() override;

    std::vector<Step> _steps;
    bool _playOnEnable = false;
    // Seconds after a play during which another is ignored, unless it is stronger.
    float _cooldown = 0;

    double _readyAt = 0;
    float _lastIntensity = 0;
};
