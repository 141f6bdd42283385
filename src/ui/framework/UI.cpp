/*
 * A static front for one WindowsController, which Init creates from "Main/Windows" and keeps in
 * run-scoped state. Most calls go straight to that controller and so need Init first, while the
 * lookups by type answer null or false without it. The close event sits beside the controller in
 * the same state and is fed from the controller's own event, so a listener may connect before
 * Init.
 */
#include "ui/framework/UI.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/platform/RunScoped.h"
#include "engine/render/Camera.h"
#include "foundation/pool/Assets.h"
#include "ui/framework/WindowsController.h"
#include "ui/framework/WindowsTutorialController.h"

namespace {
struct UIState {
    Ref<WindowsController> controller;
    Event<Window*> onClose;
};

UIState& State() {
    return RunScoped<UIState>();
}
}  // namespace

void UI::Init() {
    if (IsInitialized()) return;
    WindowsController* controller = Assets::CreateImmortal<WindowsController>("Main/Windows");
    // Stored before the controller's own Init, so that code reached from there already finds it
    // through UI.
    State().controller = controller;
    controller->Init();
    controller->OnClose.Connect(controller, [](Window* window) { OnClose()(window); });
}

bool UI::IsInitialized() {
    return State().controller != nullptr;
}

WindowsController& UI::Controller() {
    return *State().controller;
}

Window* UI::GetOrCreateWindow(const std::type_info& type) {
    return Controller().GetOrCreateWindow(type);
}

// These two are also asked while the game ends, when the controller may have gone first.
Window* UI::GetWindow(const std::type_info& type) {
    return IsInitialized() ? Controller().GetWindow(type) : nullptr;
}

bool UI::IsVisible(const std::type_info& type) {
    return IsInitialized() && Controller().HasAnyOf({type});
}

const std::vector<Ref<Window>>& UI::GetVisibleStack() {
    return Controller().GetVisibleStack();
}

void UI::HideVisibleStack() {
    Controller().HideVisibleStack();
}

void UI::HideVisibleStackExceptSelectedWindows(const std::vector<Window*>& selectedWindows) {
    // A window without an animator leaves the stack inside Hide itself, so the loop walks a copy.
    for (Window* window : std::vector(GetVisibleStack()))
        if (window && std::ranges::count(selectedWindows, window) == 0) window->Hide();
}

Event<Window*>& UI::OnClose() {
    return State().onClose;
}

RoutineHandle UI::StartCoroutine(Routine routine) {
    return Controller().StartRoutine(std::move(routine));
}

Canvas* UI::GetCanvas() {
    return Controller().GetCanvas();
}

Vec3 UI::WorldToAnchorPosition(Vec3 worldPosition, const Camera* camera) {
    const Ref<const Camera> eye = camera ? camera : Camera::Main();
    const Vec2 viewportPoint = eye->WorldToViewportPoint(worldPosition);
    // The container starts at the bottom of the canvas and may end below its top. With a top
    // anchor of 0.9 the centre is at 0.45, so a viewport point of (0.75, 0.7) on a 1000 by 800
    // canvas gives (250, 200).
    const Vec2 centre{0.5f, Controller().ContainerMaxAnchors().y / 2};
    return {(viewportPoint - centre) * Canvas::Size(), 0};
}

bool UI::TryStartWindowTutorial(const std::vector<Window*>& windows) {
    return Controller().TutorialController().TryStartTutorial(windows);
}

bool UI::IsTutorialActive() {
    return Controller().TutorialController().IsTutorialActive();
}
