// The tentacle monster's view: it arrives shut in a pod, whose clip sends "AwakeBoss".
#pragma once

#include "battle/bosses/FallingBossView.h"
#include "battle/bosses/tentacle/TentacleBossBehaviour.h"

// Links the falling-boss events to the monster's own behaviour. The monster wakes on the clip's
// message after a drop, or at once when shown standing, and OnDied starts its death before the
// shared feedback plays.
class TentacleFarmPoint : public FallingBossView {
public:
    void Enable() override { Object()->SetActive(true); }
    void Disable() override { Object()->SetActive(false); }

private:
    void Describe(Fields& fields) override {
        FallingBossView::Describe(fields);
        fields("tentacleBoss", _tentacleBoss);
    }
    void OnMessage(std::string_view message) override {
        FallingBossView::OnMessage(message);
        if (message == "AwakeBoss") _tentacleBoss->AwakeBoss();
    }
    void OnShownStanding() override { _tentacleBoss->AwakeBoss(); }
    void OnDied() override {
        _tentacleBoss->Die();
        FallingBossView::OnDied();
    }
    // Burst waits just as long before it hides the pod.
    float DeathDelay() const override { return TentacleBossBehaviour::DEATH_SECONDS; }

    Ref<TentacleBossBehaviour> _tentacleBoss;
};
