// The game's way to its windows, each asked for by its own type: `UI::ShowWindow<BankWindow>(bank)`.
#pragma once

#include <typeinfo>
#include <vector>

#include "ui/framework/Window.h"

class Camera;
class Canvas;
class WindowsController;

class UI {
public:
    static void Init();
    static bool IsInitialized();
    // For the queue, the waits and the reports.
    static WindowsController& Controller();

    template <class T, class... Args>
    static T* ShowWindow(Args&&... args) {
        T* window = GetOrCreateWindow<T>();
        if (window) window->Show(std::forward<Args>(args)...);
        return window;
    }

    // A new window is initialised and hidden.
    template <class T>
    static T* GetOrCreateWindow() {
        return static_cast<T*>(GetOrCreateWindow(typeid(T)));
    }

    // The live window, shown or hidden; null when there is none.
    template <class T>
    static T* GetWindow() {
        return static_cast<T*>(GetWindow(typeid(T)));
    }

    template <class T>
    static T* HasWindow() {
        return GetWindow<T>();
    }

    template <class T>
    static void HideWindow() {
        if (T* window = GetOrCreateWindow<T>()) window->Hide();
    }

    template <class T>
    static void CloseWindow() {
        if (T* window = GetWindow<T>()) window->Close();
    }

    template <class T>
    static bool IsVisible() {
        return IsVisible(typeid(T));
    }

    // Back to front. Copy it before a loop that shows or hides, or use HiddenWindows.
    static const std::vector<Ref<Window>>& GetVisibleStack();
    static void HideVisibleStack();
    static void HideVisibleStackExceptSelectedWindows(const std::vector<Window*>& selectedWindows);
    // Raised each time any window has hidden, whether or not it then closes.
    static Event<Window*>& OnClose();

    // For a routine that must go on when its window hides.
    static RoutineHandle StartCoroutine(Routine routine);

    static Canvas* GetCanvas();
    // Where a point of the world shows, from the centre of a window. Without a camera, as the main one sees it.
    static Vec3 WorldToAnchorPosition(Vec3 worldPosition, const Camera* camera = nullptr);

    // Lifts the windows above a backdrop until each has been used. False while an earlier lift lasts.
    static bool TryStartWindowTutorial(const std::vector<Window*>& windows);
    static bool IsTutorialActive();

private:
    static Window* GetOrCreateWindow(const std::type_info& type);
    static Window* GetWindow(const std::type_info& type);
    static bool IsVisible(const std::type_info& type);
};
