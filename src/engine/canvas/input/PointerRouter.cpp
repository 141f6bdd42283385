/*
 * Turns presses, moves, releases and scroll notches into callbacks on the components of one
 * object. Press looks up that object and stores it in _pressed, Move sends it drags or hands the
 * press to a surrounding scroll view, and Release decides whether it was a click. They share
 * _event, whose positions the later steps compare and look up again, so the calls must come in the
 * order in which the pointer did these things.
 */
#include "engine/canvas/input/PointerRouter.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/TextInput.h"
#include "engine/canvas/input/PointerTargets.h"
#include "engine/platform/EngineLog.h"

namespace {

// In canvas units.
constexpr float DRAG_THRESHOLD = 24;
constexpr float SCROLL_NOTCH = 120;

ScrollView* ScrollViewAround(const SceneObject* object) {
    ScrollView* view = object ? object->GetComponentInParent<ScrollView>() : nullptr;
    return view && view->IsActiveAndEnabled() && view->IsInteractable() ? view : nullptr;
}

}  // namespace

void PointerRouter::Press(Vec2 position) {
    Cancel();
    _event = {position, {0, 0}, position};
    _isHeld = true;
    _pressed = PointerTargets().At(position);
    if (TextInput* field = TextInput::Focused(); field && field->Object() != _pressed) field->EndEdit();
    Tell(_pressed, &PointerHandler::OnPointerDown);
}

void PointerRouter::Move(Vec2 position) {
    // The exchange stores the new position and yields the old one, so going from (10, 10) to (14,
    // 9) gives (4, -1). It runs even when nothing is pressed, as Scroll aims at the stored
    // position.
    _event.delta = position - std::exchange(_event.position, position);
    if (!_pressed || _event.delta == Vec2(0)) return;
    YieldToScrollView();
    if (_pressed->IsActiveInHierarchy()) Tell(_pressed, &PointerHandler::OnDrag);
}

void PointerRouter::Release() {
    const Ref<SceneObject> pressed = _pressed;
    const bool isClick = pressed && PointerTargets().At(_event.position) == pressed;
    // Cancel sends the up and empties _pressed, so the object and the click test are taken before
    // it. The up handler may deactivate the object, hence the check afterwards.
    Cancel();
    if (isClick && pressed->IsActiveInHierarchy()) Tell(pressed, &PointerHandler::OnPointerClick);
}

// An object that was hidden while it was held still hears that it is let go, or it would stay held for ever.
void PointerRouter::Cancel() {
    _isHeld = false;
    // _pressed is emptied before the handlers run, so one that calls Cancel itself sends no second
    // up.
    Tell(std::exchange(_pressed, nullptr), &PointerHandler::OnPointerUp);
}

void PointerRouter::Scroll(float notches) const {
    ScrollView* view = ScrollViewAround(PointerTargets().At(_event.position));
    if (view) view->SetOffset(view->Offset() - notches * SCROLL_NOTCH);
}

void PointerRouter::Tell(SceneObject* object, void (PointerHandler::*callback)(const PointerEvent&)) const {
    if (!object) return;
    // A copy, as a handler may add components.
    for (Component* component : std::vector(object->Components())) {
        auto* handler = dynamic_cast<PointerHandler*>(component);
        if (handler && component->IsEnabled()) Guarded(object->Path(), [&] { (handler->*callback)(_event); });
    }
}

// A drag that starts on a button in a list scrolls the list, and clicks nothing.
void PointerRouter::YieldToScrollView() {
    const ScrollView* view = ScrollViewAround(_pressed);
    if (!view || view->Object() == _pressed) return;
    // Only travel along the view's own axis counts. At 2 pixels per unit, 40 pixels are 20 units
    // and stay below the threshold, while 60 are 30 and pass it.
    const float travel = (_event.position - _event.pressPosition)[view->Axis()] / Canvas::PixelsPerUnit();
    const auto* handler = _pressed->GetComponent<PointerHandler>();
    if (std::abs(travel) < DRAG_THRESHOLD || (handler && handler->KeepsDrag())) return;
    // The old object hears its up before the view's object hears its down, and Move then sends its
    // drag to the new one.
    Tell(std::exchange(_pressed, view->Object()), &PointerHandler::OnPointerUp);
    Tell(_pressed, &PointerHandler::OnPointerDown);
}
