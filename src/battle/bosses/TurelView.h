// The turret boss: each damage stage has a turret of its own.
#pragma once

#include "battle/bosses/FallingBossView.h"
#include "core/time/Timer.h"

// A head that sweeps from side to side, spins its barrels and fires for show.
class Turel : public Component {
public:
    // Each further call adds to the barrels' spin.
    void Init();
    void Shoot();
    void RotateHead();

private:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;
    void StartSweep();
    Routine Spin(size_t tool);

    float _headRotateSpeed = 20;
    float _toolRotateSpeed = 360;
    Ref<SceneObject> _turretHead;
    float _minTimeRotate = 1;
    float _maxTimeRotate = 2;
    float _shootPause = 0.5f;
    Ref<FeedbackPlayer> _shootFeedback;
    // For each tool, the label of the step that kicks it back.
    std::vector<std::string> _nameCurvePositions;
    float _punchForce = 0;
    std::vector<Ref<SceneObject>> _tools;
    Timer _shootTimer;
    Timer _rotateTimer;
    bool _inited = false;
};

class TurelView : public FallingBossView {
public:
    void OnAnimationFinish() override;
    void Enable() override { Object()->SetActive(true); }
    void Disable() override { Object()->SetActive(false); }

private:
    void Describe(Fields& fields) override;
    void OnShownStanding() override { OnStageChanged(ActiveStageIndex()); }
    void OnStageChanged(int stageIndex) override { _turels.at(stageIndex)->Init(); }

    std::vector<Ref<Turel>> _turels;
};
