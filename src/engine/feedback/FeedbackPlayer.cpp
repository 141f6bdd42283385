/*
 * Builds steps from template data by their type name and plays them together, each at once or
 * after its own delay. Loading and copying both make a fresh step through a factory and then fill
 * its fields, so players do not share steps. A delayed play is a tween owned by its step, which is
 * how Stop can cancel it.
 */
#include "engine/feedback/FeedbackPlayer.h"

#include "engine/platform/RunScoped.h"
#include "engine/tween/Tweens.h"

namespace {
struct StepTypes {
    std::map<std::string, Feedback* (*)()> factories;
};
}  // namespace

template <>
struct FieldCodec<FeedbackPlayer::Step> {
    static void Load(FeedbackPlayer::Step& step, const Data& data, FieldLoader& loader) {
        const Data& type = data["type"];
        const auto& factories = RunScoped<StepTypes>().factories;
        const auto found = factories.find(type.Text());
        if (found == factories.end()) type.Fail(fmt::format("unknown feedback step \"{}\"", type.Text()));

        // The factory stays beside the step, because Copy needs it to make another of the same
        // class.
        step = {found->second, std::unique_ptr<Feedback>(found->second())};
        const Fields fields = Fields::Of(*step.feedback);
        // `type` chose the class and is not one of its fields, so it is skipped, told apart by its
        // address.
        for (const Data& entry : data.Entries())
            if (&entry != &type) fields.LoadOne(entry.Key(), entry, loader);
    }

    static void Copy(FeedbackPlayer::Step& step, FeedbackPlayer::Step& original, const FieldRemapper& remapper) {
        step = {original.create, std::unique_ptr<Feedback>(original.create())};
        Fields::Of(*step.feedback).CopyFrom(Fields::Of(*original.feedback), remapper);
    }
};

void FeedbackPlayer::Play(Vec3 position, float intensity) {
    // After a play at 0.5, another at 0.5 within the cooldown is dropped, while one at 0.8 goes
    // through and starts the cooldown anew.
    if (Time::Now() < _readyAt && intensity <= _lastIntensity) return;
    _readyAt = Time::Now() + _cooldown;
    _lastIntensity = intensity;

    const FeedbackCue cue{Object(), position, intensity};
    for (const Step& step : _steps) {
        Feedback* feedback = step.feedback.get();
        if (feedback->_delay > 0) {
            Tweens::Delay(feedback, feedback->_delay, [feedback, cue] { feedback->Play(cue); });
        } else {
            feedback->Play(cue);
        }
    }
}

void FeedbackPlayer::Stop() {
    _readyAt = 0;
    for (const Step& step : _steps) {
        // Killed first, so that no waiting play or running tween can move things again once the
        // step has put them back.
        Tweens::Kill(step.feedback.get());
        step.feedback->Stop();
    }
}

void FeedbackPlayer::Describe(Fields& fields) {
    fields("steps", _steps)("playOnEnable", _playOnEnable)("cooldown", _cooldown);
}

void FeedbackPlayer::RegisterStep(std::string type, Factory create) {
    RunScoped<StepTypes>().factories[std::move(type)] = create;
}

Feedback* FeedbackPlayer::LastLabelled(std::string_view label) const {
    for (auto step = _steps.rbegin(); step != _steps.rend(); ++step)
        if (step->feedback->Label() == label) return step->feedback.get();
    return nullptr;
}

void FeedbackPlayer::OnEnable() {
    if (_playOnEnable) Play();
}
