// Lifts a few windows above a backdrop until the player has used each of them (see Window::WatchUse).
#pragma once

#include <map>

#include "ui/framework/Window.h"

class Image;

class WindowsTutorialController : public Component {
public:
    // A window has been lifted or put back.
    Event<> OnWindowMoved;

    void Init(SceneObject* windowsContainer);
    bool TryStartTutorial(const std::vector<Window*>& windows);
    bool IsTutorialActive() const { return !_lifted.empty(); }

private:
    void Describe(Fields& fields) override;
    void PutBack(Window* window);
    void Move(Window& window, SceneObject* container);

    Ref<SceneObject> _tutorialContainer;
    Ref<Image> _backdrop;
    Ref<SceneObject> _windowsContainer;
    std::map<Window*, Subscriptions> _lifted;
};
