/*
 * Shows the value gained by a merge as a label that rises from the given point, fades and then
 * destroys itself, so the window keeps no list of them.
 */
#include "ui/merge/MergeResultWindow.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "foundation/extensions/FloatExtension.h"
#include "foundation/pool/Assets.h"
#include "foundation/scene/CanvasExtensions.h"

void MergeResultIndicator::Describe(Fields& fields) {
    fields("rise", _yOffset)("moveTime", _moveTime)("counter", _counter);
}

void MergeResultIndicator::Init(float value, Vec2 initialScreenPoint) {
    _counter->SetText("+" + FloatExtension::Format(value));
    StartRoutine(Rise(initialScreenPoint));
}

Routine MergeResultIndicator::Rise(Vec2 from) {
    // Taken once before the loop; reading it each frame would compound the fade.
    const Color color = _counter->GetColor();
    for (float progress = 0; progress < 1; progress += Time::Delta() / _moveTime) {
        RectTransform::Of(this)->SetAnchoredPosition(from + Vec2(0, _yOffset * progress));
        // Fades slowly at first and fast at the end: at progress 0.6 the label has 0.8 of its
        // alpha, at 0.8 it has 0.6. The loop's limit of 1 keeps the root's argument positive.
        _counter->SetColor(color.WithAlpha(color.a * std::sqrt(1 - progress * progress)));
        co_await NextFrame();
    }
    Object()->Destroy();
}

void MergeResultWindow::AddIndicator(float value, Vec3 worldPosition) {
    // The first child is the parent of the indicators, so the window must have one.
    Assets::Create(_farmIndicatorPrefab, Object()->Children().front())
        ->Init(value, CanvasExtensions::WorldToCanvasPosition(worldPosition));
}
