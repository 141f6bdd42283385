// The hangar's floor: its slots, and the tanks' models on them. It knows nothing of prices or merging.
#pragma once

#include "battle/merge/BoardPiece.h"
#include "battle/units/formation/FormationUnit.h"

class HangarTankView : public BoardPieceView {};

// One tank in the hangar.
class HangarContent : public BoardPiece {
public:
    Ref<FormationUnit> Tank() const { return _tank; }
    uint32_t Tier() const override { return _tank->Tier(); }
    void SetTank(FormationUnit* tank);
    void ChangeView() { CreateView("Objects/TankHangarTiers/Tier"); }
    // With the level-up effect.
    void UpdateViewTier();

private:
    float TargetY() const override { return _isPressed ? 0.5f : 0; }

    Ref<FormationUnit> _tank;
};

class HangarPoint {
public:
    explicit HangarPoint(SceneObject* point) : _point(point) {}

    Vec3 Position() const { return _point->Position(); }
    Ref<HangarContent> Content() const { return _content; }
    bool IsFree() const { return !_content; }
    void Clear() { _content = nullptr; }
    void SetView(HangarContent* content);
    void ForceMoveViewOnPosition() const;

private:
    Ref<SceneObject> _point;
    Ref<HangarContent> _content;
};

class HangarView : public Component {
public:
    using Tanks = std::vector<Ref<FormationUnit>>;

    // For a tank that came after the first lay-out.
    Event<HangarPoint&> OnPointAddedTank;

    SceneObject* CameraTarget() const { return _cameraTarget; }
    void InitPoints();
    std::vector<HangarPoint>& AllPoints() { return _points; }
    // These give null when there is none.
    HangarPoint* GetFreePoint() { return GetPointFor(nullptr); }
    HangarPoint* GetPointFor(const HangarContent* content);
    HangarContent* GetTankHangarFor(const FormationUnit* tank) const;
    std::vector<HangarContent*> GetTankHangars() const;

    void SetTanks(const Tanks& tanks);
    void CreateMissingTanks(const Tanks& tanks);
    void ClearPointsFromExtraTanks(const Tanks& tanks);
    static void ClearPoint(HangarPoint& point);
    void Clear() { ClearPointsFromExtraTanks({}); }

private:
    void Describe(Fields& fields) override { fields("cameraTarget", _cameraTarget); }
    HangarPoint* Place(FormationUnit* tank);

    Ref<SceneObject> _cameraTarget;
    std::vector<HangarPoint> _points;
};
