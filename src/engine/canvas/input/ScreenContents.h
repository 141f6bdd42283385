// What a player could read and press right now, for tools that play the game. Needs no GL context.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Rect.h"

class SceneObject;

// Rectangles and points are in pixels from the view's top left corner, as Input is fed.
namespace ScreenContents {

struct Text {
    SceneObject* object;
    // Without markup.
    std::string text;
    Rect rect;
};

struct Target {
    SceneObject* object;
    Rect rect;
    // Where a press reaches it: the middle, unless that is covered.
    Vec2 point;
    bool enabled;
};

// Back to front.
std::vector<Text> Texts();
// On the canvas and in the world, but for those that are wholly covered.
std::vector<Target> Targets();
// Of a canvas object.
Rect RectOf(SceneObject* object);

}  // namespace ScreenContents
