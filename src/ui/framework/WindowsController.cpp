/*
 * Makes windows on request, keeps the visible ones in order and runs queued requests as windows
 * close. A request looks in the map of live windows first, then builds or finds a template of that
 * exact type and creates an instance. From then on the window's own events drive the lists: OnShow
 * puts it in the visible stack, OnHide moves it to the hiding list, OnClose drops it from the map,
 * and OnAfterClose lets the next queued request run. Scene order and the background follow the
 * visible stack.
 */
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
constexpr std::string_view WINDOWS_FOLDER = "UI/Windows";
// Seconds from the start before the window templates that nothing has asked for are built.
constexpr float BUILDING_LATER = 2;

void BringToFront(SceneObject& object) {
    // The last sibling is drawn over the others; among four children this is index 3.
    object.SetSiblingIndex(static_cast<int>(object.Parent()->Children().size()) - 1);
}
}  // namespace

void WindowsController::Describe(Fields& fields) {
    fields("tutorialController", _tutorialController)("canvas", _canvas)("windowContainer", _windowContainer);
    fields("backgroundController", _backgroundController)("backgroundClicker", _backgroundClicker);
}

void WindowsController::Init() {
    for (std::string& path : Resources::List(WINDOWS_FOLDER, ".yaml"))
        _fileWindows.emplace_back(std::move(path), std::nullopt);
    if (_fileWindows.empty()) Assets::LoadAll<Window>(WINDOWS_FOLDER);
    StartRoutine(BuildTemplatesLater());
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

const std::vector<Ref<Window>>& WindowsController::AvailableWindows() {
    BuildAllTemplates();
    // The same vector is refilled at each call, so a reference from an earlier call sees the new
    // contents.
    _availableWindows.clear();
    for (const auto& [path, window] : _fileWindows)
        if (*window) _availableWindows.push_back(*window);
    std::ranges::copy(_addedWindows, std::back_inserter(_availableWindows));
    return _availableWindows;
}

Routine WindowsController::BuildTemplatesLater() {
    co_await RealSeconds(BUILDING_LATER);
    for (std::size_t i = 0; i < _fileWindows.size(); ++i) {
        // A template built on request meanwhile is skipped without spending a frame on it.
        if (_fileWindows[i].second) continue;
        BuildTemplate(_fileWindows[i].first);
        co_await NextFrame();
    }
}

void WindowsController::BuildTemplate(const std::string& path) {
    const auto slot = std::ranges::find(_fileWindows, path, &decltype(_fileWindows)::value_type::first);
    // A path that is not among the listed files is ignored, which lets CreateWindow try a guessed
    // one.
    if (slot == _fileWindows.end() || slot->second) return;
    SceneObject* found = Templates::Find(path);
    slot->second = Ref<Window>(found ? found->GetComponent<Window>() : nullptr);
}

void WindowsController::BuildAllTemplates() {
    for (std::size_t i = 0; i < _fileWindows.size(); ++i) BuildTemplate(_fileWindows[i].first);
}

// Matches the exact type, so a template of a derived class does not answer for its base. It
// searches only what is built already, and a file's template wins over an added one of the same
// type.
Window* WindowsController::FindTemplate(const std::type_info& type) const {
    const auto isOfType = [&](const Ref<Window>& candidate) {
        const Window* window = candidate.Get();
        return window && typeid(*window) == type;
    };
    for (const auto& [path, window] : _fileWindows)
        if (window && isOfType(*window)) return *window;
    const auto added = std::ranges::find_if(_addedWindows, isOfType);
    return added == _addedWindows.end() ? nullptr : added->Get();
}

Window* WindowsController::CreateWindow(const std::type_info& type) {
    // A window's template is most often named after it.
    Window* found = FindTemplate(type);
    // For BankWindow this tries "UI/Windows/BankWindow". If that yields no template of the type,
    // all the rest are built and searched, which is the slow way.
    if (!found) BuildTemplate(fmt::format("{}/{}", WINDOWS_FOLDER, TypeName(type)));
    if (!found && !(found = FindTemplate(type))) {
        BuildAllTemplates();
        found = FindTemplate(type);
    }
    Window* window = Assets::Create(found, _windowContainer);
    // Listed before Init, so that a lookup of this type from OnInit finds this window.
    _windows[type] = window;
    window->Object()->SetName(TypeName(type));
    window->Init();
    window->OnShow.Connect(this, &WindowsController::OnWindowShown);
    window->OnHide.Connect(this, &WindowsController::OnWindowHidden);
    window->OnClose.Connect(this, &WindowsController::OnWindowClosed);
    // OnClose has taken the window out of the map by now, so a queued request for the same type
    // makes a new one.
    window->OnAfterClose.Connect(this, &WindowsController::RunNextInQueue);
    // The Ref may be null by the time this runs; Unlist drops null entries too, so the window
    // leaves the lists either way.
    window->Object()->OnDestroyed.Connect(this, [this, gone = Ref<Window>(window)] { Unlist(gone); });
    // Deactivated directly, without OnHide, so a new window does not enter the hiding list.
    window->Object()->SetActive(false);
    return window;
}

void WindowsController::OnWindowShown(Window* window) {
    // One that hid itself again in OnShowed has no place in the stack.
    if (!window->IsVisible()) return;
    // Takes it off the hiding list, and keeps it from standing in the stack twice.
    Unlist(window);
    _visibleWindows.push_back(window);
    // Greater ZOrder goes first, that is further back, and equal ones keep their order, so the
    // newest ends in front. A new window of 0 added to 5, 0 becomes the topmost; one of 3 goes
    // between them.
    std::ranges::stable_sort(_visibleWindows, std::greater(), [](Window* visible) { return visible->ZOrder(); });
    Restack();
    UpdateBackground();
}

void WindowsController::OnWindowHidden(Window* window) {
    Unlist(window);
    _hidingWindows.push_back(window);
    // The stack and background are up to date before listeners hear of the hide.
    UpdateBackground();
    OnClose(window);
}

void WindowsController::OnWindowClosed(Window* window) {
    // From here GetWindow no longer finds it, which ends WaitForWindowClose.
    _windows.erase(typeid(*window));
    Unlist(window);
}

void WindowsController::Unlist(Window* window) {
    const auto isGone = [&](Window* listed) { return !listed || listed == window; };
    std::erase_if(_visibleWindows, isGone);
    std::erase_if(_hidingWindows, isGone);
}

void WindowsController::Restack() {
    // Moving each to the front in turn makes the scene order match the stack. The background goes
    // just before the topmost: A and B under one parent with it end as A, background, B.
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
    // The topmost may have changed through a hide, so the background has to move beneath the new
    // one.
    Restack();
    _backgroundController->Show();
}

// Compares exact types. A window in its close animation still counts, since it leaves the stack
// only with OnHide.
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
    // Walks a copy, because a window without an animator is unlisted during its own Hide.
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
    // Only the visible stack is looked at, not the queue.
    if (!HasAnyVisible()) return show();
    _windowQueue.push_back(std::move(show));
}

void WindowsController::EnqueuePrepared(const std::type_info& type, std::function<void(Window*)> prepare) {
    // A type_info from typeid lasts to the end of the program, so the queued call may hold it by
    // reference.
    _windowQueue.push_back([this, &type, prepare = std::move(prepare)] {
        Log::ErrorSafe("ShowAfter invoke");
        if (Window* window = GetOrCreateWindow(type)) {
            prepare(window);
            window->Show();
        }
    });
}

// Called after a close, not after a mere hide, and starts one request at a time; the next waits
// for another close.
void WindowsController::RunNextInQueue() {
    if (_windowQueue.empty() || HasAnyVisible()) return;
    // Taken out of the queue before it runs, since the call may itself add to the queue or lead
    // back here.
    const std::function<void()> show = std::move(_windowQueue.front());
    _windowQueue.pop_front();
    show();
}

Routine WindowsController::ShowWithDelay(Ref<Window> window, float delay) {
    co_await Seconds(delay);
    // The window may have been destroyed during the delay.
    if (window) window->Show();
}

Routine WindowsController::WaitForWindow(const std::type_info& type, std::optional<float> timeLimit) {
    // A hidden window ends the wait as well as a shown one. Without a limit it lasts until the
    // window exists. With a limit of 1 and frames of 0.4 seconds it gives up after three frames,
    // at 1.2.
    for (float elapsed = 0; !GetWindow(type) && (!timeLimit || elapsed < *timeLimit); elapsed += Time::Delta())
        co_await NextFrame();
}

Routine WindowsController::WaitForWindowClose(const std::type_info& type) {
    // Waits for this one instance: it ends at once if there is none, and a successor of the same
    // type does not prolong it.
    const Ref<Window> window = GetWindow(type);
    while (window && GetWindow(type) == window) co_await NextFrame();
}
