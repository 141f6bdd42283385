// The boss that the player sees: it lands, flinches, loses pieces stage by stage, and dies.
// Its landing clip must send "OnLanded" when it touches the ground and "OnAnimationFinish" at its end.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

class MainFarmPoint;
class ParticleSystem;
struct ResultFarmInfo;

// The objects that show at one damage stage. An object may be in several stages.
struct GameObjectStages {
    std::vector<Ref<SceneObject>> Objects;

    void SetActive(bool active) const;
    void Describe(Fields& fields) { fields("objects", Objects); }
};

class BaseFarmPointView : public Component {
public:
    Event<> OnLandingFinished;

    float Radius() const { return _radius; }
    Ref<MainFarmPoint> Owner() const { return _owner; }
    void SetOwner(MainFarmPoint* owner);
    // The shares of hit points, descending, down to which each stage lasts.
    void SetStagesConf(std::vector<float> stagesHp) { _confStagesHp = std::move(stagesHp); }

    virtual void StartGame() {}
    void Show(bool needPlayAnimation);
    virtual void OnLanded() = 0;
    virtual void OnAnimationFinish();

    // Never goes back to stage 0, so a dying boss is not healed by its successor's hit points.
    void SetNormalizedHP(float normalizedHp);
    int ActiveStageIndex() const { return _activeStageIndex; }
    virtual bool TryPlayEffects(const ResultFarmInfo& farmInfo) = 0;

    // After the death delay it calls back and then destroys its object.
    void Die(std::function<void()> callback);
    bool IsDying() const { return _isDying; }

    // At the end and the start of a challenge.
    virtual void Enable() {}
    virtual void Disable() {}

protected:
    void Describe(Fields& fields) override;
    void OnMessage(std::string_view message) override;

    virtual void OnShow(bool needPlayAnimation) = 0;
    virtual void OnDied() = 0;
    virtual float DeathDelay() const { return 1; }
    // The stage's objects have just been switched on.
    virtual void OnStageChanged(int /*stageIndex*/) {}

private:
    void SetStage(int stageIndex);
    Routine FinishDying(std::function<void()> callback);

    float _radius = 5;
    std::vector<GameObjectStages> _stages;
    Ref<ParticleSystem> _changeViewExplosion;
    std::vector<float> _confStagesHp;
    Ref<MainFarmPoint> _owner;
    int _activeStageIndex = 0;
    bool _isDying = false;
};
