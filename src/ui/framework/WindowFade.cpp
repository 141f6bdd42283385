/*
 * Moves a canvas group's alpha by unscaled time, up while the parent window is open and down while
 * it hides, and does nothing without such a window.
 */
#include "ui/framework/WindowFade.h"

#include "engine/canvas/CanvasGroup.h"
#include "ui/framework/Window.h"

void WindowFade::Describe(Fields& fields) {
    fields("fadeTime", _fadeTime);
}

void WindowFade::OnEnable() {
    _window = GetComponentInParent<Window>();
    _group = Object()->GetOrAddComponent<CanvasGroup>();
    if (_window) _group->SetAlpha(0);
}

void WindowFade::LateUpdate() {
    if (!_window) return;
    // With a fade time of 0.12, a frame of 0.03 seconds moves alpha by 0.25.
    const float step = Time::UnscaledDelta() / _fadeTime;
    _group->SetAlpha(Clamp01(_group->Alpha() + (_window->IsHiding() ? -step : step)));
}
