// Fades its object in when its window opens and out while that hides, in real time.
#pragma once

#include "engine/scene/Component.h"

class CanvasGroup;
class Window;

class WindowFade : public Component {
private:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void LateUpdate() override;

    float _fadeTime = 0.12f;

    Ref<Window> _window;
    Ref<CanvasGroup> _group;
};
