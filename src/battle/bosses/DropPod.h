// The drop pod: once it is down (its clip sends "PlaySpawner"), troopers pour out of it.
#pragma once

#include "battle/bosses/FallingBossView.h"

class EnemySpawner;

class DropPod : public FallingBossView {
public:
    void PlaySpawner();
    bool TryPlayEffects(const ResultFarmInfo& farmInfo) override;
    void Disable() override;

private:
    void Describe(Fields& fields) override;
    void OnMessage(std::string_view message) override;
    void OnShownStanding() override { PlaySpawner(); }
    void OnDied() override;

    Ref<EnemySpawner> _enemySpawner;
};

// Turns a pod's clip events "HitGround" and "AnimationEnd" into the messages that its template lists for the view.
class DropPodAnimatorEvent : public Component {
    void Describe(Fields& fields) override;
    void OnMessage(std::string_view message) override;
    void TellView(const std::vector<std::string>& messages) const;

    std::vector<std::string> _animationHitGround;
    std::vector<std::string> _animationEnd;
};
