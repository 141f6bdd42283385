// What a player sees at one moment, by path.
//
// A path starts with its window's name, or for an object outside any window at the top of the scene. Where siblings
// share a name, the second is "Row[1]", the third "Row[2]". Rectangles are in pixels from the top left.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Rect.h"

class SceneObject;

struct Look {
    struct Text {
        std::string path;
        std::string text;
        Rect rect;
    };
    struct Target {
        std::string path;
        Rect rect;
        // Where a press reaches it.
        Vec2 point;
        bool enabled;
    };

    static Look Now();
    static std::vector<std::string> VisibleWindows();
    static std::string PathOf(const SceneObject& object);
    // Null unless the object is active.
    static SceneObject* FindObject(std::string_view path);

    bool HasWindow(std::string_view name) const;
    // Whether any label holds these words.
    bool Shows(std::string_view words) const;
    const Text* FindText(std::string_view path) const;
    const Target* FindTarget(std::string_view path) const;

    // All back to front.
    std::vector<std::string> windows;
    std::vector<Text> texts;
    std::vector<Target> targets;
};
