/*
 * Moves windows into a container of their own over a backdrop, and moves each back when it is used
 * or closed. The map of lifted windows decides whether a tutorial is active, and each entry holds
 * the subscriptions that await its window's return.
 */
#include "ui/framework/WindowsTutorialController.h"

#include "engine/canvas/Image.h"

void WindowsTutorialController::Describe(Fields& fields) {
    fields("tutorialContainer", _tutorialContainer)("backdrop", _backdrop);
}

void WindowsTutorialController::Init(SceneObject* windowsContainer) {
    _windowsContainer = windowsContainer;
    _backdrop->SetEnabled(false);
}

bool WindowsTutorialController::TryStartTutorial(const std::vector<Window*>& windows) {
    if (IsTutorialActive()) return false;
    for (Window* window : windows) {
        const Subscriptions& watcher = _lifted[window];
        const auto putBack = [this, window] { PutBack(window); };
        window->WatchUse(watcher, putBack);
        // A window that closes unused would keep the backdrop up for good.
        window->OnClose.Connect(watcher, putBack);
        Move(*window, _tutorialContainer);
    }
    return true;
}

void WindowsTutorialController::PutBack(Window* window) {
    // Must come before Move, which reads the map to set the backdrop: with the last entry gone, it
    // goes dark.
    _lifted.erase(window);
    Move(*window, _windowsContainer);
}

void WindowsTutorialController::Move(Window& window, SceneObject* container) {
    window.Object()->SetParent(container);
    _backdrop->SetEnabled(IsTutorialActive());
    OnWindowMoved();
}
