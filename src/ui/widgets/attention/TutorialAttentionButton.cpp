/*
 * Draws the eye to a button with two endless tweens, a throb of its scale and a pointer that
 * slides to and fro, and with particles. Init builds both tweens once, paused, from the scale and
 * pointer position it finds; Show and Hide make sure of that first and then only play or pause
 * them.
 */
#include "ui/widgets/attention/TutorialAttentionButton.h"

#include "engine/canvas/CanvasParticles.h"
#include "engine/canvas/RectTransform.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr float PULSE_INTERVAL = 1;
constexpr float PULSE_SIZE = 1.1f;
constexpr float PULSE_DAMPING = 8;
constexpr float POINTER_REACH = 40;
}  // namespace

void TutorialAttentionButton::Describe(Fields& fields) {
    fields("content", _content)("direction", _direction);
}

void TutorialAttentionButton::Init() {
    // A found pointer marks Init as done. A second pass could take a scale in mid-throb for the
    // base scale and a displaced pointer for its home.
    if (_pointer) return;
    _pointer = Ref<SceneObject>(_content->Find("Pointer"))->GetComponent<RectTransform>();
    _gloss = _content->GetComponentInChildren<CanvasParticles>(Inactive::Include);
    _baseScale = Object()->LocalScale();
    _pulse = CreatePulse().SetLoops(TweenHandle::FOREVER).Pause();
    _pointerMovement = CreatePointerMovement().SetLoops(TweenHandle::FOREVER).Pause();
}

TweenHandle TutorialAttentionButton::CreatePulse() {
    const auto throb = [this](float seconds) {
        // The scale jumps to 1.1 times the base and decays: after 0.125 s the factor is about
        // 1.037, and after 1 s it is practically 1, when the loop jumps again.
        Object()->SetLocalScale(_baseScale * Lerp(1.0f, PULSE_SIZE, std::exp(-PULSE_DAMPING * seconds)));
    };
    return Tweens::Value(this, 0, PULSE_INTERVAL, PULSE_INTERVAL, throb, Ease::Linear);
}

TweenHandle TutorialAttentionButton::CreatePointerMovement() {
    const Vec2 home = _pointer->AnchoredPosition();
    const Vec2 axis = _direction == EnumPointerMovementDirection::HORIZONTAL ? Vec2(1, 0) : Vec2(0, 1);
    // Multiplying by the axis keeps one component and its sign. For a horizontal pointer and the
    // direction (0.6, -0.8), the way is (24, 0), so a slanted direction gives a shorter stroke
    // than POINTER_REACH.
    const Vec2 towardsButton = Normalized(Object()->Position() - _pointer->Object()->Position());
    const auto place = [this, home, way = POINTER_REACH * axis * towardsButton](float share) {
        _pointer->SetAnchoredPosition(home + way * share);
    };
    // The share runs from 0 to 1 and back to 0, so each loop starts from home without a jump.
    return Tweens::NewSequence(this)
        .Append(Tweens::Value(this, 0, 1, 0.6f, place, Ease::Linear))
        .Append(Tweens::Value(this, 1, 0, 0.4f, place, Ease::InCubic));
}

void TutorialAttentionButton::Show() {
    Init();
    _pulse.Play();
    _gloss->Object()->SetActive(true);
    _pointer->Object()->SetActive(true);
    _pointerMovement.Play();
}

void TutorialAttentionButton::Hide() {
    Init();
    _pulse.Pause();
    _pointer->Object()->SetActive(false);
    _gloss->Object()->SetActive(false);
    _pointerMovement.Pause();
    // The throb may have been paused while the object was still enlarged.
    Object()->SetLocalScale(_baseScale);
}
