// The pointer (a mouse or the first finger), the keys and typed text. The platform feeds it; whatever is fed is
// acted on at the start of the next frame, whatever the time scale.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Math.h"

// A letter, digit or sign is its lower-case character: Key{'e'}.
enum class Key : int { Backspace = 8, Tab = 9, Enter = 13, Escape = 27, Space = 32, Left = 256, Right, Up, Down };

namespace Input {

// For the platform. These positions are pixels from the view's top left corner.
void PressPointer(Vec2 pixel);
void MovePointer(Vec2 pixel);
void ReleasePointer();
// Ends a press without a click, as when the window is minimised.
void CancelPointer();
// In notches of the wheel, up being positive.
void Scroll(float notches);
void PressKey(Key key);
void ReleaseKey(Key key);
void TypeText(std::string_view text);
// Whether a text field is being edited, and so a phone's keyboard should be up.
bool WantsText();

// For the game. A screen position is in pixels from the bottom left corner.
Vec2 PointerPosition();
bool IsPointerHeld();
// Holds for one frame.
bool WasKeyPressed(Key key);

}  // namespace Input
