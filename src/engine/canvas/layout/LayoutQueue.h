// The layouts and fitted rectangles whose contents changed. They are worked out at the end of the frame, or as
// soon as anyone asks for a rectangle, so a still screen costs nothing.
#pragma once

class RectTransform;
class SceneObject;

class LayoutQueue {
public:
    // Call when an object's size or content changed, or it came or went. Does nothing where no layout cares.
    static void Add(SceneObject& changed);
    static void Flush();
};
