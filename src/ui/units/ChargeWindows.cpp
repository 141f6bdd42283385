/*
 * Keeps two gauges in step with their units: OnShow stores the unit, and each frame its progress
 * is copied into the filler, with the helicopter's bar also moved to its place on the canvas.
 */
#include "ui/units/ChargeWindows.h"

#include "battle/units/helicopter/Helicopter.h"
#include "battle/units/satellite/SatelliteClicker.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "foundation/scene/CanvasExtensions.h"

void HelicopterWindow::Describe(Fields& fields) {
    fields("progressBar", _progressBar)("filler", _progressBarFiller);
}

void HelicopterWindow::OnShow(Helicopter* helicopter) {
    _helicopter = helicopter;
}

void HelicopterWindow::LateUpdate() {
    // Without a helicopter the bar keeps its last place and fill.
    if (!_helicopter) return;
    _progressBar->SetAnchoredPosition(CanvasExtensions::WorldToCanvasPosition(_helicopter->Position()));
    _progressBarFiller->SetFillAmount(_helicopter->RocketTimerProgress());
}

void SatelliteWindow::Describe(Fields& fields) {
    fields("filler", _filler);
}

void SatelliteWindow::OnShow(SatelliteClicker* satellite) {
    _satellite = satellite;
}

void SatelliteWindow::Update() {
    // Full for the whole attack; between attacks it follows the timer.
    if (_satellite) _filler->SetFillAmount(_satellite->IsAttacking() ? 1 : _satellite->AttackTimerNormalized());
}
