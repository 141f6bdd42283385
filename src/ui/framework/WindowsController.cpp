#include "ui/framework/WindowsController.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "foundation/log/Log.h"
#include "foundation/pool/Assets.h"
#include "ui/framework/BackgroundController.h"
#include "ui/framework/ClickHandlerMediator.h"
#include "ui/framework/WindowsTutorialController.h"

namespace {
constexpr int SORTING_ORDER = 10;

void BringToFront(SceneObject& object) {
    object.SetSiblingIndex(static_cast<int>(object.Parent()->Children().size()) - 1);
}
}  // namespace

void WindowsController::Describe(Fields& fields) {
    fields("tutorialController", _tutorialController)("canvas", _canvas)("windowContainer", _windowContainer);
    fields("backgroundController", _backgroundController)("backgroundClicker", _backgroundClicker);
}

void WindowsController::Init() {
    for (Window* window : Assets::LoadAll<Window>("UI/Windows")) AddTemplate(window);
    _canvas->SetSortingOrder(SORTING_ORDER);
    _tutorialController->Init(_windowContainer);
    _tutorialController->OnWindowMoved.Connect(this, &WindowsController::Restack);
    _backgroundClicker->OnClick.Connect(this, &WindowsController::TryCloseActiveWindow);
    _backgroundController->Init();
}

Vec2 WindowsController::ContainerMaxAnchors() const {
    return RectTransform::Of(_windowContainer)->AnchorMax();
}

Window* WindowsController::GetWindow(const std::type_info& type) const {
    const auto found = _windows.find(type);
    return found == _windows.end() ? nullptr : found->second.Get();
}

Window* WindowsController::GetOrCreateWindow(const std::type_info& type) {
    Window* window = _windows.contains(type) ? GetWindow(type) : CreateWindow(type);
    if (!window) Log::Error(fmt::format("Failed to create window TYPE={{{}}}", TypeName(type)));
    return window;
}

Window* WindowsController::CreateWindow(const std::type_info& type) {
    const auto found =
        std::ranges::find_if(_availableWindows, [&](Window* candidate) { return typeid(*candidate) == type; });
    Window* window = Assets::Create(found == _availableWindows.end() ? nullptr : found->Get(), _windowContainer);
    _windows[type] = window;
    window->Object()->SetName(TypeName(type));
    window->Init();
    window->OnShow.Connect(this, &WindowsController::OnWindowShown);
    window->OnHide.Connect(this, &WindowsController::OnWindowHidden);
    window->OnClose.Connect(this, &WindowsController::OnWindowClosed);
    window->OnAfterClose.Connect(this, &WindowsController::RunNextInQueue);
    window->Object()->OnDestroyed.Connect(this, [this, gone = Ref<Window>(window)] { Unlist(gone); });
    window->Object()->SetActive(false);
    return window;
}

void WindowsController::OnWindowShown(Window* window) {
    // One that hid itself again in OnShowed has no place in the stack.
    if (!window->IsVisible()) return;
    Unlist(window);
    _visibleWindows.push_back(window);
    std::ranges::stable_sort(_visibleWindows, std::greater(), [](Window* visible) { return visible->ZOrder(); });
    Restack();
    UpdateBackground();
}

void WindowsController::OnWindowHidden(Window* window) {
    Unlist(window);
    _hidingWindows.push_back(window);
    UpdateBackground();
    OnClose(window);
}

void WindowsController::OnWindowClosed(Window* window) {
    _windows.erase(typeid(*window));
    Unlist(window);
}

void WindowsController::Unlist(Window* window) {
    const auto isGone = [&](Window* listed) { return !listed || listed == window; };
    std::erase_if(_visibleWindows, isGone);
    std::erase_if(_hidingWindows, isGone);
}

void WindowsController::Restack() {
    for (Window* window : _visibleWindows) {
        if (window == GetTopmostWindow() && window->NeedShowBackground())
            BringToFront(*_backgroundController->Object());
        BringToFront(*window->Object());
    }
}

void WindowsController::UpdateBackground() {
    Window* topmost = GetTopmostWindow();
    // A queued window is about to follow.
    if (!topmost && !_windowQueue.empty()) return;
    if (!topmost || !topmost->NeedShowBackground()) return _backgroundController->Hide();
    Restack();
    _backgroundController->Show();
}

bool WindowsController::HasAnyOf(const std::vector<std::type_index>& types) const {
    return std::ranges::any_of(_visibleWindows, [&](Window* window) {
        return std::ranges::count(types, std::type_index(typeid(*window))) > 0;
    });
}

std::optional<std::string> WindowsController::GetTopmostWindowName() const {
    if (!HasAnyVisible()) return std::nullopt;
    return GetTopmostWindow()->Object()->Name();
}

std::string WindowsController::ReportWindowStack() const {
    std::string report;
    for (Window* window : _visibleWindows)
        report +=
            fmt::format("{}{} ({})", report.empty() ? "" : ", ", window->Object()->Name(), TypeName(typeid(*window)));
    return report.empty() ? "EMPTY" : report;
}

void WindowsController::HideVisibleStack() {
    for (Window* window : std::vector(_visibleWindows)) window->Hide();
}

void WindowsController::CloseVisibleStack() {
    for (Window* window : std::vector(_visibleWindows)) window->Close();
}

void WindowsController::TryCloseActiveWindow() {
    Window* topmost = GetTopmostWindow();
    if (topmost && topmost->CanBeClosedByBackground() && topmost->NeedShowBackground()) topmost->Close();
}

void WindowsController::RunOnEmptyScreen(std::function<void()> show) {
    if (!HasAnyVisible()) return show();
    _windowQueue.push_back(std::move(show));
}

void WindowsController::EnqueuePrepared(const std::type_info& type, std::function<void(Window*)> prepare) {
    _windowQueue.push_back([this, &type, prepare = std::move(prepare)] {
        Log::ErrorSafe("ShowAfter invoke");
        if (Window* window = GetOrCreateWindow(type)) {
            prepare(window);
            window->Show();
        }
    });
}

void WindowsController::RunNextInQueue() {
    if (_windowQueue.empty() || HasAnyVisible()) return;
    const std::function<void()> show = std::move(_windowQueue.front());
    _windowQueue.pop_front();
    show();
}

Routine WindowsController::ShowWithDelay(Ref<Window> window, float delay) {
    co_await Seconds(delay);
    if (window) window->Show();
}

Routine WindowsController::WaitForWindow(const std::type_info& type, std::optional<float> timeLimit) {
    for (float elapsed = 0; !GetWindow(type) && (!timeLimit || elapsed < *timeLimit); elapsed += Time::Delta())
        co_await NextFrame();
}

Routine WindowsController::WaitForWindowClose(const std::type_info& type) {
    const Ref<Window> window = GetWindow(type);
    while (window && GetWindow(type) == window) co_await NextFrame();
}
