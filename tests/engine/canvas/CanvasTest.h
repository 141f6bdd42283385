// A fixture for things on a canvas, which are operated the way a player would.
#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/input/Input.h"
#include "engine/canvas/input/ScreenContents.h"
#include "support/EngineTest.h"

// Takes anything with x and y, so a Vec3 position matches with its z ignored.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - x) < 0.1f && std::abs(arg.y - y) < 0.1f;
}

class CanvasTest : public EngineTest {
protected:
    // A canvas with these children.
    void Show(const std::string& children) {
        // The text follows "children:" directly, so callers start each child with a line break and
        // two spaces, or pass " {}" for none.
        root = Instantiate("components: {Canvas: }\nchildren:" + children);
        RunFrames();
    }

    template <class T>
    T* Get(std::string_view path) const {
        return Ref<SceneObject>(root->Find(path))->GetComponent<T>();
    }
    RectTransform* RectAt(std::string_view path) const { return Get<RectTransform>(path); }
    Vec2 CenterOf(std::string_view path) const { return RectAt(path)->WorldRect().Center(); }

    // These take canvas positions.
    void Press(Vec2 position) {
        Input::PressPointer(Pixel(position));
        RunFrames();
    }
    void Move(Vec2 position) {
        Input::MovePointer(Pixel(position));
        RunFrames();
    }
    void Release() {
        Input::ReleasePointer();
        RunFrames();
    }
    void Tap(Vec2 position) {
        Press(position);
        Release();
    }

    Ref<SceneObject> root;

private:
    // The pointer counts pixels from the top, ToScreen from the bottom, and negating y turns one
    // into the other. On a 540 by 960 screen, canvas height 600 is 780 from the bottom; -600 gives
    // the 180 from the top that the pointer needs.
    static Vec2 Pixel(Vec2 position) { return Canvas::ToScreen({position.x, -position.y}); }
};
