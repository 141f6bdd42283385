// The base of every screen, popup and piece of the HUD. Ask UI for one; docs/interface.md tells how to write one.
#pragma once

#include "engine/scene/Component.h"

class Animator;
class WindowAnimationSettings;

class Window : public Component {
public:
    // Raised by a close once the window is off the screen, in this order; then it is destroyed.
    Event<Window*> OnClose;
    Event<Window*> OnAfterClose;
    Event<Window*> OnHide;
    Event<Window*> OnShow;

    // The windows controller calls this once, on the new instance.
    void Init();

    // Does nothing while the window is visible, which it still is during its close animation.
    void Show();
    void Hide();
    // Hides the window and then destroys it: the next request makes a new one.
    void Close();
    Routine CloseWithDelay(float delay);
    // Without animation.
    void HardShow();
    void HardHide();

    bool IsVisible() const;
    // Its open animation is running, or about to.
    bool IsOpening() const;
    // Its close animation is running.
    bool IsHiding() const { return _animationIsPlaying; }
    // Close has been called.
    bool IsClosed() const { return _isClosed; }
    // Raises no event, so the stack does not hear of it.
    void SetVisible(bool visible);
    void SetMouseInteraction(bool takesPointer);
    // Every close animation ends with this event.
    void AnimationComplete();

    // Whether the dimmed background goes under this window while it is the topmost.
    virtual bool NeedShowBackground() const { return false; }
    // The greater, the further back.
    virtual int ZOrder() const { return 0; }
    virtual bool CanBeClosedByBackground() const { return false; }
    virtual std::string_view WindowOpenSfx() const { return "window_open"; }
    virtual std::string_view WindowCloseSfx() const { return "window_close"; }

    // How the window comes back when a screen that hid it leaves (see HiddenWindows).
    virtual void ShowAgain() { Show(); }
    // Connects `used` to what the tutorial waits for once it has lifted this window.
    virtual void WatchUse(const Tracked* watcher, std::function<void()> used);

protected:
    virtual void OnInit() {}
    virtual void OnShowed() {}
    virtual void OnHidden() {}

    void OnMessage(std::string_view message) override;

private:
    void Appear(bool animated);
    void Animate(std::string_view trigger, int side);
    void ForgetTriggers();
    Routine FinishClosing();

    Ref<Animator> _animator;
    Ref<WindowAnimationSettings> _animationSettings;
    bool _isClosed = false;
    bool _animationIsPlaying = false;
};

class ParameterlessWindow : public Window {};

// A window that is shown with arguments. Its OnShow method hides the event of that name, which is `Window::OnShow`.
template <class... Args>
class ParameterWindow : public Window {
public:
    // A window that is visible already gets the new arguments all the same.
    void Show(Args... args) {
        Window::Show();
        OnShow(std::move(args)...);
    }

protected:
    virtual void OnShow(Args... args) = 0;
};
