// A kind of timed run in which the whole army leaves the boss and shoots a target of the challenge's own, tier by tier.
#pragma once

#include <optional>

#include "battle/target/MainFarmPoint.h"
#include "core/time/Timer.h"
#include "engine/scene/Component.h"
#include "services/remote/IRemoteListener.h"

class FeedbackPlayer;
struct ConfChallenge;
struct ConfChallengeReward;

class BaseChallengeMode : public Component, public IRemoteListener {
public:
    static constexpr float WORK_TIME = 30;

    Event<> OnCompleteTier;

    void Launch();
    // Ends the run at once.
    void Close();

    bool IsActive() const { return _isActive; }
    // From the launch until the battlefield is back and the result is on the screen.
    bool IsOnStage() const { return _isOnStage; }
    virtual Ref<MainFarmPoint> FarmPoint() const = 0;
    float TimeRemaining() const;
    // The damage dealt in the current tier, and how much completes it.
    int CurrentValue() const { return _currentValue; }
    int GetTierTargetValue() const;
    float TierProgress() const;
    int CompletedTierIndex() const { return _completedTierIndex; }
    int TierNumber() const { return _completedTierIndex + 1; }
    int TierCount() const;
    int ChallengeNumber() const;
    float ChallengeRemoteMultiplier() const { return _challengeRemoteMultiplier; }

    std::vector<std::string> RemoteKeys() const override { return {"QuestMultiplier"}; }
    void ApplyRequestResult(const RemoteDataValue& dataValue) override;

protected:
    void Describe(Fields& fields) override;
    virtual void OnStart() = 0;
    virtual void OnLaunch() = 0;
    virtual void OnTierCompleted() = 0;
    virtual void OnClose() = 0;
    virtual void OnUpdate() {}

    const ConfChallenge& Challenge() const { return *_challenge; }
    // The steps that both kinds of run are made of, in the order in which they come.
    Routine GrowArena();
    void BeginFight();
    Routine SendWave();
    void EndFight();
    Routine ShrinkArena();
    void OnCloseFinished();

    Ref<SceneObject> _challengeEnvironment;
    Ref<SceneObject> _explosionWave;
    Ref<FeedbackPlayer> _completeTierFeedback;

private:
    void Start() override;
    void Update() override;
    Routine ScaleArena(float scale);
    void CalculateCurrentValue(const ResultFarmInfo& info);
    void CompleteTier();
    std::vector<ConfChallengeReward> CollectRewards() const;

    Ref<SceneObject> _gameEnvironment;
    const ConfChallenge* _challenge = nullptr;
    std::optional<Timer> _timer;
    int _currentValue = 0;
    int _completedTierIndex = -1;
    float _challengeRemoteMultiplier = 1;
    bool _isActive = false;
    bool _isOnStage = false;
};
