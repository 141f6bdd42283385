/*
 * Calls from the platform are stored as closures, and BeginFrame runs them in the order they came
 * during the input phase of a frame. The queries for the game therefore show what has been acted
 * on, not what is still waiting. Queue, pointer and keys live in one state that belongs to the
 * run.
 */
#include "engine/canvas/input/Input.h"

#include "engine/canvas/controls/TextInput.h"
#include "engine/canvas/input/PointerRouter.h"
#include "engine/platform/Application.h"
#include "engine/platform/EngineLog.h"
#include "engine/platform/Frame.h"
#include "engine/platform/RunScoped.h"

namespace {

struct InputState : Tracked {
    InputState() { OnFramePhase(FramePhase::Input).Connect(this, &InputState::BeginFrame); }

    void BeginFrame() {
        // Presses of the last frame are forgotten before new ones are added, which makes
        // WasKeyPressed hold for one frame.
        pressedKeys.clear();
        // The queue is swapped out first, so an act that feeds more input adds to the next frame's
        // queue and does not disturb this loop.
        for (const auto& act : std::exchange(fed, {})) Guarded("input", act);
    }

    std::vector<std::function<void()>> fed;
    PointerRouter pointer;
    std::set<Key> heldKeys;
    std::set<Key> pressedKeys;
};

InputState& State() {
    return RunScoped<InputState>();
}

void Feed(std::function<void()> act) {
    State().fed.push_back(std::move(act));
}

Vec2 FromBottomLeft(Vec2 pixel) {
    // On a screen 1080 high, 100 from the top becomes 980 from the bottom. The height is the one
    // at the time the act runs.
    return {pixel.x, Screen::Size().y - pixel.y};
}

}  // namespace

void Input::PressPointer(Vec2 pixel) {
    Feed([pixel] { State().pointer.Press(FromBottomLeft(pixel)); });
}

void Input::MovePointer(Vec2 pixel) {
    Feed([pixel] { State().pointer.Move(FromBottomLeft(pixel)); });
}

void Input::ReleasePointer() {
    Feed([] { State().pointer.Release(); });
}

void Input::CancelPointer() {
    Feed([] { State().pointer.Cancel(); });
}

void Input::Scroll(float notches) {
    Feed([notches] { State().pointer.Scroll(notches); });
}

// What is typed into a text field is no key press to the game.
void Input::PressKey(Key key) {
    Feed([key] {
        // Focus is looked up when the act runs, so it reflects the input queued before this key.
        if (TextInput* field = TextInput::Focused()) {
            field->Press(key);
        } else if (State().heldKeys.insert(key).second) {
            State().pressedKeys.insert(key);
        }
    });
}

void Input::ReleaseKey(Key key) {
    // Erasing a key that went to a text field, and so was never held, does nothing.
    Feed([key] { State().heldKeys.erase(key); });
}

void Input::TypeText(std::string_view text) {
    // Copied, because the caller's text may be gone by the time the act runs.
    Feed([text = std::string(text)] {
        if (TextInput* field = TextInput::Focused()) field->Type(text);
    });
}

bool Input::WantsText() {
    return TextInput::Focused() != nullptr;
}

Vec2 Input::PointerPosition() {
    return State().pointer.Position();
}

bool Input::IsPointerHeld() {
    return State().pointer.IsHeld();
}

bool Input::WasKeyPressed(Key key) {
    return State().pressedKeys.contains(key);
}
