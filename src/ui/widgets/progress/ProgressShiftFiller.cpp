/*
 * Shows progress by shifting a filler as large as the bar itself. Awake ties it to the left edge,
 * so that position 0 means full.
 */
#include "ui/widgets/progress/ProgressShiftFiller.h"

#include "engine/canvas/RectTransform.h"
#include "foundation/log/Error.h"

void ProgressShiftFiller::Describe(Fields& fields) {
    fields("filler", _filler);
}

void ProgressShiftFiller::Awake() {
    Error::Verify(_filler != nullptr, "Filler is null");
    const Vec2 leftMiddle{0, 0.5f};
    _filler->SetAnchors(leftMiddle, leftMiddle);
    _filler->SetPivot(leftMiddle);
    SetProgress(1);
}

void ProgressShiftFiller::SetProgress(float progress) {
    const Vec2 size = RectTransform::Of(this)->Size();
    _filler->SetSize(size);
    // In a bar 200 wide, a progress of 0.25 puts the filler at -150 and leaves 50 inside.
    _filler->SetAnchoredPosition({(Clamp01(progress) - 1) * size.x, 0});
}
