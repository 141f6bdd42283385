#include "ui/framework/HiddenWindows.h"

#include <algorithm>

#include "ui/framework/UI.h"

void HiddenWindows::HideAll(const std::vector<Window*>& except) {
    // A window that is on its way out already must not come back.
    for (Window* window : UI::GetVisibleStack())
        if (!window->IsHiding() && std::ranges::count(except, window) == 0) Add(window);
    UI::HideVisibleStackExceptSelectedWindows(except);
}

void HiddenWindows::Add(Window* window) {
    if (std::count(_windows.begin(), _windows.end(), window) == 0) _windows.push_back(window);
}

void HiddenWindows::Restore() {
    for (Window* window : std::exchange(_windows, {}))
        if (window && !window->IsClosed()) window->ShowAgain();
}
