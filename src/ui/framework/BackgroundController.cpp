/*
 * Runs one fade at a time over a shared image. Show and Hide each stop the opposite fade and begin
 * at the point Interrupt works out from _currentProgress. The image is enabled when Show starts
 * and disabled again only when FadeOut has run to its end.
 */
#include "ui/framework/BackgroundController.h"

#include "engine/canvas/Image.h"

void BackgroundController::Describe(Fields& fields) {
    fields("backgroundImage", _backgroundImage)("maxBackgroundAlpha", _maxBackgroundAlpha);
    fields("showCurve", _showCurve)("hideCurve", _hideCurve)("showTime", _showTime)("hideTime", _hideTime);
}

void BackgroundController::Init() {
    _backgroundImage->SetAlpha(0);
    _backgroundImage->SetEnabled(false);
}

void BackgroundController::Show() {
    if (_showHandle.IsRunning()) return;
    _backgroundImage->SetEnabled(true);
    _showHandle = StartRoutine(Fade(0, _maxBackgroundAlpha, _showTime, _showCurve, Interrupt(_hideHandle)));
}

void BackgroundController::Hide() {
    if (_hideHandle.IsRunning() || !_backgroundImage->IsEnabled()) return;
    _hideHandle = StartRoutine(FadeOut(Interrupt(_showHandle)));
}

// Returns the progress at which the opposite fade starts.
float BackgroundController::Interrupt(RoutineHandle fade) const {
    if (!fade.IsRunning()) return 0;
    fade.Stop();
    // A show stopped at 0.3 lets the hide start at 0.7, leaving 0.06 of its 0.2 seconds.
    return 1 - _currentProgress;
}

Routine BackgroundController::FadeOut(float progress) {
    co_await Fade(_maxBackgroundAlpha, 0, _hideTime, _hideCurve, progress);
    _backgroundImage->SetEnabled(false);
}

Routine BackgroundController::Fade(float from, float to, float duration, Curve curve, float progress) {
    for (float elapsed = duration * progress; elapsed < duration; elapsed += Time::Delta()) {
        _currentProgress = elapsed / duration;
        _backgroundImage->SetAlpha(Lerp(from, to, curve.Evaluate(_currentProgress)));
        co_await NextFrame();
    }
    // The loop stops short of the end, so the exact target is set here; a duration of zero comes
    // straight to it.
    _backgroundImage->SetAlpha(to);
}
