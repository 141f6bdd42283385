/*
 * Takes a window through showing, hiding and closing, where being visible means that its object is
 * active. With an animator, Hide only starts the close animation, and AnimationComplete later
 * deactivates the object and raises OnHide; without one, HardHide does it all at once. Close marks
 * the window, hides it and leaves a routine on the controller to raise the close events and
 * destroy the object.
 */
#include "ui/framework/Window.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/render/animation/Animator.h"
#include "foundation/log/Error.h"
#include "ui/framework/UI.h"
#include "ui/framework/WindowAnimationSettings.h"

namespace {
constexpr std::string_view OPEN_TRIGGER = "OpenTrigger";
constexpr std::string_view CLOSE_TRIGGER = "CloseTrigger";
}  // namespace

void Window::Init() {
    _animator = GetComponent<Animator>();
    _animationSettings = GetComponent<WindowAnimationSettings>();
    Error::Verify(!_animator || _animationSettings,
                  "Window with Animator must have WindowAnimationSettings component.");
    OnInit();
}

void Window::Show() {
    Appear(_animator != nullptr);
}

void Window::HardShow() {
    Appear(false);
}

void Window::Appear(bool animated) {
    // A closed window lives on for a frame after it has left. Brought back then, it could never be closed again.
    if (IsVisible() || _isClosed) return;
    // Still set if SetVisible(false) cut a close animation short, and Hide would then refuse to
    // act on the reopened window.
    _animationIsPlaying = false;
    SetVisible(true);
    if (animated) Animate(OPEN_TRIGGER, _animationSettings->OpenAnimation());
    OnShowed();
    OnShow(this);
}

void Window::Hide() {
    // A second Hide during the close animation must not start it again.
    if (!IsVisible() || _animationIsPlaying) return;
    if (!_animator) return HardHide();
    Animate(CLOSE_TRIGGER, _animationSettings->CloseAnimation());
    SetMouseInteraction(false);
    _animationIsPlaying = true;
}

void Window::HardHide() {
    if (!IsVisible()) return;
    _animationIsPlaying = false;
    if (_animator) ForgetTriggers();
    // Runs while the object is still active; after a close animation, OnHidden comes once it is
    // inactive.
    OnHidden();
    SetVisible(false);
    OnHide(this);
}

void Window::Animate(std::string_view trigger, int side) {
    // Clears both, so that an opening still pending cannot follow the close, or the reverse.
    ForgetTriggers();
    _animator->SetInteger("Animation", side);
    _animator->SetTrigger(trigger);
}

void Window::ForgetTriggers() {
    _animator->ResetTrigger(OPEN_TRIGGER);
    _animator->ResetTrigger(CLOSE_TRIGGER);
}

void Window::AnimationComplete() {
    // Counts only during an animated hide: an event that arrives after HardHide finds the flag
    // down and changes nothing, so OnHide is not raised twice.
    if (!std::exchange(_animationIsPlaying, false)) return;
    SetVisible(false);
    OnHidden();
    OnHide(this);
}

void Window::OnMessage(std::string_view message) {
    if (message == "AnimationComplete") AnimationComplete();
}

void Window::Close() {
    if (std::exchange(_isClosed, true)) return;
    Hide();
    // The window's own routines stop as it leaves the screen.
    UI::StartCoroutine(FinishClosing());
}

Routine Window::FinishClosing() {
    // With a close animation this waits until AnimationComplete; a window that was already hidden
    // passes at once.
    co_await Until([this] { return !Object()->IsActiveSelf(); });
    OnClose(this);
    OnAfterClose(this);
    Object()->Destroy();
}

Routine Window::CloseWithDelay(float delay) {
    co_await Seconds(delay);
    Close();
}

bool Window::IsVisible() const {
    return Object()->IsActiveInHierarchy();
}

bool Window::IsOpening() const {
    // The trigger stays set until the animator takes it up, and from then on the state's name
    // tells.
    return _animator && (_animator->GetBool(OPEN_TRIGGER) || _animator->CurrentState().starts_with("Open"));
}

void Window::SetVisible(bool visible) {
    Object()->SetActive(visible);
    SetMouseInteraction(visible);
}

void Window::SetMouseInteraction(bool takesPointer) {
    Object()->GetOrAddComponent<CanvasGroup>()->SetTakesPointer(takesPointer);
}

void Window::WatchUse(const Tracked* watcher, std::function<void()> used) {
    OnHide.Connect(watcher, std::move(used));
}
