// The HUD of a challenge run, for each of the two modes.
#pragma once

#include "ui/framework/Window.h"

class BaseChallengeMode;
class FeedbackPlayer;
class Image;
class Label;

// One bar for each tier of the running challenge.
class ChallengeProgressSection : public Component {
public:
    void SetTarget(BaseChallengeMode* target);

private:
    void Describe(Fields& fields) override;
    void Update() override;

    std::vector<Ref<Image>> _images;
    Ref<BaseChallengeMode> _target;
};

// The clock, and a cheer at each tier.
class ChallengeRunWindow : public ParameterWindow<BaseChallengeMode*> {
public:
    void PlayFeedbacks();
    void ShowAgain() override;

protected:
    void Describe(Fields& fields) override;
    void OnShow(BaseChallengeMode* mode) override;
    void OnHidden() override;
    void Update() override;

    Ref<BaseChallengeMode> _target;

private:
    Ref<Label> _timer;
    Ref<FeedbackPlayer> _completeTierFeedback;
};

class ChallengeProgressWindow : public ChallengeRunWindow {
    void Describe(Fields& fields) override;
    void Update() override;

    Ref<Image> _fill;
    Ref<Label> _progress;
    Ref<Label> _challengeName;
};

class ChallengeWithBossTimerWindow : public ChallengeRunWindow {
    void Describe(Fields& fields) override;
    void OnShow(BaseChallengeMode* mode) override;

    Ref<ChallengeProgressSection> _progressSection;
};
