// The sides of the screen that an animated window comes from and leaves by.
#pragma once

#include "engine/resources/EnumNames.h"
#include "engine/scene/Component.h"

class WindowAnimationSettings : public Component {
public:
    enum class AnimationType { Top, Bottom, Left, Right };

    // As the animator's integer "Animation" takes them.
    int OpenAnimation() const { return static_cast<int>(_openAnimation); }
    int CloseAnimation() const { return static_cast<int>(_closeAnimation); }

private:
    void Describe(Fields& fields) override;

    AnimationType _openAnimation = AnimationType::Top;
    AnimationType _closeAnimation = AnimationType::Top;
};

ENUM_NAMES(WindowAnimationSettings::AnimationType, "top", "bottom", "left", "right");

inline void WindowAnimationSettings::Describe(Fields& fields) {
    fields("openAnimation", _openAnimation)("closeAnimation", _closeAnimation);
}
