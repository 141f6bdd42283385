// The war machine: it drops as a shut ball, unfolds and opens fire.
#pragma once

#include "battle/bosses/BaseFarmPointView.h"

class Animator;
class FeedbackPlayer;

// Turns the clip event "NewEvent <text>" into an event.
class MachineBossAnimatorEventCatcher : public Component {
public:
    Event<std::string_view> OnEventFired;

private:
    void OnMessage(std::string_view message) override;
};

// Runs the model and its guns.
class MachineBossView : public Component {
public:
    void Drop() { StartRoutine(Dropping()); }
    void StartShooting();
    void Explode() { StartRoutine(Exploding()); }

private:
    void Describe(Fields& fields) override;
    void Awake() override;
    void SetGunsActivated(bool on);
    void OnEventFired(std::string_view name);
    Routine Dropping();
    Routine Exploding();

    Ref<ParticleSystem> _explosionFX;
    Ref<ParticleSystem> _fallTrailFX;
    Ref<ParticleSystem> _fallFX;
    Ref<FeedbackPlayer> _dropFeedback;
    Ref<Animator> _animator;
};

class MachineFarmPoint : public BaseFarmPointView {
public:
    void OnLanded() override {}
    bool TryPlayEffects(const ResultFarmInfo& farmInfo) override;

private:
    void Describe(Fields& fields) override;
    void Awake() override { _machineBoss = GetComponentInChildren<MachineBossView>(); }
    void OnShow(bool needPlayAnimation) override;
    void OnDied() override;
    float DeathDelay() const override { return 1.2f; }

    Ref<FeedbackPlayer> _clickFeedback;
    Ref<FeedbackPlayer> _dieFeedback;
    Ref<MachineBossView> _machineBoss;
};
