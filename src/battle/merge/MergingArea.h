// The merge board: one piece for each squad, to be dropped on an equal one or on a free slot.
#pragma once

#include "battle/merge/MergeClicker.h"
#include "battle/merge/MergeClickers.h"

class MergeResultWindow;
class MergeTotalDamageWindow;
class TierViewWindow;

class MergingArea : public Component {
public:
    void Init(const MergeClickers& merger);
    void Close();
    SceneObject* CameraTarget() const { return _cameraTarget; }

private:
    struct Slot {
        Ref<SceneObject> place;
        Ref<MergeClicker> occupant;
    };
    struct Unit {
        Ref<MergeClicker> model;
        Ref<FormationUnit> squad;
    };

    void Describe(Fields& fields) override { fields("cameraTarget", _cameraTarget); }
    Routine ShowWindows();
    void PlaceMissingSquads();
    void Enliven(MergeClicker* model);
    void OnStartDragging(MergeClicker* model);
    void OnEndDragging(MergeClicker* model);
    void Move(MergeClicker* model);
    void Merge(MergeClicker* dragged, MergeClicker* partner);
    void OnClickUpgrade(bool byReward);
    void OnShowedAds();
    void SetDefaultStateForModels();
    std::vector<Unit>::iterator UnitOf(const MergeClicker* model);
    void Vacate(const MergeClicker* model);

    Ref<SceneObject> _cameraTarget;
    std::vector<Slot> _positionsForUnits;
    // A merge leaves a hole, and a new piece takes the latest one: the order decides between equally near partners.
    std::vector<Unit> _mergingUnits;
    std::vector<size_t> _holes;
    std::optional<MergeClickers> _merger;
    Ref<TierViewWindow> _tierViewWindow;
    Ref<MergeResultWindow> _mergeResultWindow;
    Ref<MergeTotalDamageWindow> _mergeTotalDamage;
    Ref<MergeClicker> _draggingModel;
};
