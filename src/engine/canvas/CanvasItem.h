// An active rectangle on a canvas with all that it inherits from the objects above it. Drawing and the pointer
// both work from the list of these, so they cannot disagree.
#pragma once

#include <vector>

#include "engine/math/Rect.h"

class Canvas;
class SceneObject;

struct CanvasItem {
    // A pressed button is drawn squashed, but must not shrink from under the finger.
    enum class Purpose { Drawing, Pointing };

    // Back to front.
    static std::vector<CanvasItem> Collect(Purpose purpose);
    static void Collect(Canvas& canvas, Purpose purpose, std::vector<CanvasItem>& items);

    // These are in canvas units.
    bool Contains(Vec2 point) const;
    // Empty when it is wholly masked or off the screen.
    Rect VisibleBounds() const;

    SceneObject* object = nullptr;
    Rect rect;
    glm::mat3 toCanvas{1};
    Rect clip;
    float alpha = 1;
    bool isGrey = false;
    bool isMasked = false;
    // False under a group that lets the pointer through.
    bool mayTakePointer = true;
};
