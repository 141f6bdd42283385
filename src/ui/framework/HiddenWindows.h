// The windows that a screen has cleared away to have the display to itself, kept to be shown again when it leaves.
#pragma once

#include <vector>

#include "engine/scene/Ref.h"

class Window;

class HiddenWindows {
public:
    // Hides every visible window but those in `except`, and remembers them along with any not yet restored.
    void HideAll(const std::vector<Window*>& except = {});
    // Remembers a window without hiding it.
    void Add(Window* window);
    // Shows them again, back to front, but for those closed meanwhile, and forgets them.
    void Restore();

    void Forget() { _windows.clear(); }
    bool IsEmpty() const { return _windows.empty(); }

private:
    std::vector<Ref<Window>> _windows;
};
