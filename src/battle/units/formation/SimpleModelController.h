// The visible part of a soldier, tank or robot: it turns a hit record into what the player sees and delivers it.
#pragma once

#include "battle/target/FarmInfo.h"
#include "engine/scene/Component.h"

class DiedUnit;
class FeedbackPlayer;

class SimpleModelController : public Component {
public:
    // One of this model's projectiles has landed.
    Event<const SendFarmInfo&> OnSendFarmInfo;

    virtual void Attack(MainFarmPoint* target, const SendFarmInfo& info) = 0;
    virtual void OnLevelUp();
    // The unit has reached its slot; it has set off for one.
    virtual void OnPosition() {}
    virtual void OnRegroup() {}
    // Leaves a body or a wreck where the model stands.
    void PlayDeath();

    void EnableSpeedUpEffect() { Play(_speedUpFeedback); }
    void DisableSpeedUpEffect() { Play(_disableSpeedUpFeedback); }
    void EnableAttackUpEffect() { Play(_attackUpFeedback); }
    void DisableAttackUpEffect() { Play(_disableAttackUpFeedback); }

protected:
    void Describe(Fields& fields) override;
    // For a projectile to call when it lands. It does nothing once the model is gone.
    std::function<void(const SendFarmInfo&)> SendFarmInfoEvent();

private:
    static void Play(FeedbackPlayer* feedback);
    void OnDestroy() override;

    Ref<FeedbackPlayer> _speedUpFeedback, _disableSpeedUpFeedback;
    Ref<FeedbackPlayer> _attackUpFeedback, _disableAttackUpFeedback;
    Ref<FeedbackPlayer> _levelUpFeedback;
    Template<DiedUnit> _diedUnitPrefab;
    Ref<DiedUnit> _diedUnit;
};
