// Owns the windows, one of each type at most: makes them from their templates, stacks the visible ones by ZOrder and
// puts the dimmed background under the topmost. The game reaches it through UI.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <typeindex>

#include "ui/framework/Window.h"

class BackgroundController;
class Canvas;
class ClickHandlerMediator;
class WindowsTutorialController;

class WindowsController : public Component {
public:
    // Raised each time a window has hidden.
    Event<Window*> OnClose;

    void Init();
    // Makes a window template available, besides those under "UI/Windows".
    void AddTemplate(Window* windowTemplate) { _addedWindows.push_back(windowTemplate); }
    // Those under "UI/Windows" first. The first call builds those that are not built yet.
    const std::vector<Ref<Window>>& AvailableWindows();

    Canvas* GetCanvas() const { return _canvas; }
    WindowsTutorialController& TutorialController() const { return *_tutorialController; }
    Vec2 ContainerMaxAnchors() const;

    Window* GetWindow(const std::type_info& type) const;
    Window* GetOrCreateWindow(const std::type_info& type);

    template <class T>
    T* GetWindow() const {
        return static_cast<T*>(GetWindow(typeid(T)));
    }

    template <class T>
    bool HasWindow() const {
        return GetWindow(typeid(T)) != nullptr;
    }

    template <class T>
    T* GetOrCreateWindow() {
        return static_cast<T*>(GetOrCreateWindow(typeid(T)));
    }

    template <class T, class... Args>
    T* ShowWindow(Args&&... args) {
        T* window = GetOrCreateWindow<T>();
        if (window) window->Show(std::forward<Args>(args)...);
        return window;
    }

    template <class T>
    void CloseWindow() {
        if (T* window = GetWindow<T>()) window->Close();
    }

    // Back to front.
    const std::vector<Ref<Window>>& GetVisibleStack() const { return _visibleWindows; }
    Window* GetTopmostWindow() const { return _visibleWindows.empty() ? nullptr : _visibleWindows.back().Get(); }
    bool HasAnyVisible() const { return !_visibleWindows.empty(); }
    bool HasAnyOf(const std::vector<std::type_index>& types) const;
    bool ThereIsNoHidingWindows() const { return _hidingWindows.empty(); }
    std::optional<std::string> GetTopmostWindowName() const;
    std::string ReportWindowStack() const;

    template <class T>
    bool IsWindowVisible() const {
        return HasAnyOf({typeid(T)});
    }

    void HideVisibleStack();
    void CloseVisibleStack();
    // What a click on the background does.
    void TryCloseActiveWindow();

    // Shows T now if the screen is empty, and otherwise in its turn, when the last visible window has closed.
    template <class T, class... Args>
    void ShowAfter(Args... args) {
        RunOnEmptyScreen([this, args...] { ShowWindow<T>(args...); });
    }

    // ShowAfter, with a handler for the end of that window.
    template <class T, class... Args>
    void ShowAfterThen(std::function<void(Window*)> onClose, Args... args) {
        RunOnEmptyScreen([this, onClose, args...] {
            if (T* window = ShowWindow<T>(args...)) window->OnAfterClose.Connect(this, onClose);
        });
    }

    // Always waits its turn, and lets `prepare` have the window before it is shown.
    template <class T>
    void ShowAfterPreparing(std::function<void(T*)> prepare) {
        EnqueuePrepared(typeid(T), [prepare](Window* window) { prepare(static_cast<T*>(window)); });
    }

    template <class T>
    Routine ShowWithDelay(float delay) {
        return ShowWithDelay(GetOrCreateWindow<T>(), delay);
    }

    template <class T>
    Routine WaitForWindow() {
        return WaitForWindow(typeid(T), std::nullopt);
    }

    template <class T>
    Routine WaitForWindowForTime(float seconds) {
        return WaitForWindow(typeid(T), seconds);
    }

    template <class T>
    Routine WaitForWindowClose() {
        return WaitForWindowClose(typeid(T));
    }

    template <class T>
    Routine WaitForWindowThenWaitForClose() {
        co_await WaitForWindow<T>();
        co_await WaitForWindowClose<T>();
    }

    template <class T>
    Routine WaitForWindowForTimeThenWaitForClose(float seconds) {
        co_await WaitForWindowForTime<T>(seconds);
        co_await WaitForWindowClose<T>();
    }

    template <class T>
    Routine CloseWindowAndWait() {
        CloseWindow<T>();
        co_await WaitForWindowClose<T>();
    }

private:
    void Describe(Fields& fields) override;

    Window* CreateWindow(const std::type_info& type);
    // The window templates under "UI/Windows" are built when first asked for, and the rest a frame each after the
    // battle's first frames, so that the launch builds only those that it shows.
    Routine BuildTemplatesLater();
    void BuildTemplate(const std::string& path);
    void BuildAllTemplates();
    Window* FindTemplate(const std::type_info& type) const;
    void OnWindowShown(Window* window);
    void OnWindowHidden(Window* window);
    void OnWindowClosed(Window* window);
    void Unlist(Window* window);
    void Restack();
    void UpdateBackground();

    void RunOnEmptyScreen(std::function<void()> show);
    void EnqueuePrepared(const std::type_info& type, std::function<void(Window*)> prepare);
    void RunNextInQueue();
    Routine ShowWithDelay(Ref<Window> window, float delay);
    Routine WaitForWindow(const std::type_info& type, std::optional<float> timeLimit);
    Routine WaitForWindowClose(const std::type_info& type);

    Ref<WindowsTutorialController> _tutorialController;
    Ref<Canvas> _canvas;
    Ref<SceneObject> _windowContainer;
    Ref<BackgroundController> _backgroundController;
    Ref<ClickHandlerMediator> _backgroundClicker;

    // In the order of their paths, the unbuilt ones empty.
    std::vector<std::pair<std::string, std::optional<Ref<Window>>>> _fileWindows;
    std::vector<Ref<Window>> _addedWindows;
    std::vector<Ref<Window>> _availableWindows;
    std::map<std::type_index, Ref<Window>> _windows;
    std::vector<Ref<Window>> _visibleWindows;
    // Those that have hidden and have not been shown or closed since.
    std::vector<Ref<Window>> _hidingWindows;
    std::deque<std::function<void()>> _windowQueue;
};
