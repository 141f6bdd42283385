// Takes the player to the merge board and back.
#pragma once

#include "battle/merge/MergeClickers.h"
#include "ui/framework/HiddenWindows.h"
#include "ui/framework/Window.h"

class Button;
class MergingArea;

class MergeButtonWindow : public ParameterlessWindow {
public:
    // False without soldiers.
    bool TryOpenMerging();
    void CloseMerging();
    // Reuses _merge while its owner exists and otherwise builds it from the player's current
    // soldiers. False means there are none.
    bool TryGetMerge();
    // TryGetMerge has to come first, since _merge may be empty before it.
    bool HasMerging() { return TryGetMerge() && _merge->HasMerging(); }

private:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void OnShowed() override;
    Routine ShowCloseButton();

    Ref<Button> _closeMergingButton;
    Ref<SceneObject> _view;
    Template<MergingArea> _areaPrefab;
    Ref<MergingArea> _area;
    std::optional<MergeClickers> _merge;
    HiddenWindows _hidedWindows;
    // Stays true if another screen hides the window, which is how OnShowed knows to bring the
    // close button back.
    bool _isOnMerging = false;
};
