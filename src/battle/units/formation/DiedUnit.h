// What a lost unit leaves behind for a few seconds. The body is the object's first child.
#pragma once

#include "engine/scene/Component.h"

class FeedbackPlayer;

class DiedUnit : public Component {
public:
    virtual void Die();
    void Show() { Object()->Children().at(0)->SetActive(true); }
    void Hide() { Object()->Children().at(0)->SetActive(false); }
    // Its model is gone: it lies out its time and is then destroyed.
    void RemoveWhenDone();

protected:
    void Describe(Fields& fields) override;

    Ref<FeedbackPlayer> _dieFeedback;

private:
    void Awake() override { Hide(); }
    Routine LieThere();

    RoutineHandle _dying;
    bool _isOrphan = false;
};

// A wreck, which keels over at a random angle.
class DiedTank : public DiedUnit {
public:
    void Die() override;

private:
    void Describe(Fields& fields) override;

    Vec2 _randomRotateRange{-20, 20};
};
