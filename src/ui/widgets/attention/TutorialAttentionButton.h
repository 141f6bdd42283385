// Marks its object as the button to press: it throbs and sparkles, and a hand pokes at it.
#pragma once

#include "engine/resources/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

class CanvasParticles;
class RectTransform;

class TutorialAttentionButton : public Component {
public:
    enum class EnumPointerMovementDirection { HORIZONTAL, VERTICAL };

    // Show and Hide do this themselves when nobody has.
    void Init();
    void Show();
    void Hide();

private:
    void Describe(Fields& fields) override;
    TweenHandle CreatePulse();
    TweenHandle CreatePointerMovement();

    // Holds the child "Pointer" and the sparkle.
    Ref<SceneObject> _content;
    EnumPointerMovementDirection _direction = EnumPointerMovementDirection::HORIZONTAL;

    Ref<RectTransform> _pointer;
    Ref<CanvasParticles> _gloss;
    Vec3 _baseScale{1};
    TweenHandle _pulse;
    TweenHandle _pointerMovement;
};

ENUM_NAMES(TutorialAttentionButton::EnumPointerMovementDirection, "HORIZONTAL", "VERTICAL");
