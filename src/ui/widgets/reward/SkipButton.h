// The quiet "no, thanks" under a reward button.
#pragma once

#include "engine/scene/Component.h"

class Button;

class SkipButton : public Component {
public:
    void ShowView() { SetViewShown(true); }
    void HideView() { SetViewShown(false); }
    // Replaces the handler set before. It may come before or after Awake, since a click reads the
    // field only when it happens; an empty one makes clicks do nothing.
    void SetHandler(std::function<void()> handler) { _callback = std::move(handler); }

private:
    void Describe(Fields& fields) override;
    void Awake() override;
    void SetViewShown(bool isShown);

    Ref<Button> _button;
    std::function<void()> _callback;
};
