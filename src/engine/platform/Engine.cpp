/*
 * Keeps the options, quit flag and phase events of a run in one RunScoped object, which Engine,
 * Application and Screen reach through ThisRun. The constructor clears earlier state and sets up
 * the systems, Tick takes them through a frame in a fixed order, and the destructor quits before
 * it destroys the objects and ends the run. Minimise and Restore share a flag that makes repeated
 * calls harmless.
 */
#include "engine/platform/Engine.h"

#include "engine/EngineComponents.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/EngineLog.h"
#include "engine/platform/Frame.h"
#include "engine/platform/RunScoped.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/tasks/RoutineScheduler.h"

namespace {
struct Run {
    EngineOptions options;
    bool quitting = false;
    // Indexed by the phase's value, so End has to stay the last enumerator.
    std::array<Event<>, static_cast<size_t>(FramePhase::End) + 1> phases;
};

Run& ThisRun() {
    return RunScoped<Run>();
}

void RunPhase(FramePhase phase) {
    OnFramePhase(phase).RaiseGuarded("frame");
}
}  // namespace

Event<>& OnFramePhase(FramePhase phase) {
    return ThisRun().phases[static_cast<size_t>(phase)];
}

Engine::Engine(EngineOptions options) {
    run_scoped::EndRun();  // whatever was used outside a run
    Resources::SetDirectories(options.contentDirectories);
    Random::State() = RandomGenerator(options.seed);
    if (options.virtualClock) {
        WallClock::SetVirtual(*options.virtualClock);
    } else {
        WallClock::UseDeviceClock();
    }
    // Moved from only now, because the lines above still read the options.
    ThisRun().options = std::move(options);
    // Built before anything that leans on them, so that they outlast it.
    RoutineScheduler::Get();
    World::Get();
    RegisterEngineComponents();
}

Engine::~Engine() {
    Quit();
    World::Get().DestroyEverything();
    RoutineScheduler::Get().StopAll();
    run_scoped::EndRun();
}

void Engine::Tick(double seconds) {
    World& world = World::Get();
    Time::BeginFrame(seconds);
    world.StartNewComponents();
    RunPhase(FramePhase::Input);
    // May run several times in a frame or not at all; physics follows each FixedUpdate.
    while (Time::NextFixedStep()) {
        world.FixedUpdate();
        RunPhase(FramePhase::Physics);
    }
    world.Update();
    RoutineScheduler::Get().ResumeDue();
    RunPhase(FramePhase::Tweens);
    // Starts components that Update, the routines or the tweens have added, before their first
    // LateUpdate.
    world.StartNewComponents();
    RunPhase(FramePhase::Animation);
    world.LateUpdate();
    RunPhase(FramePhase::Cameras);
    RoutineScheduler::Get().ResumeAtEndOfFrame();
    RunPhase(FramePhase::End);
    world.DestroyDoomed();
}

void Engine::SetScreenSize(int width, int height) {
    // At least 1, so that Aspect never divides by zero.
    ThisRun().options.screenWidth = std::max(width, 1);
    ThisRun().options.screenHeight = std::max(height, 1);
}

void Engine::Minimise() {
    if (std::exchange(_minimised, true)) return;
    World::Get().SendFocus(false);
    World::Get().SendPause(true);
}

void Engine::Restore(double secondsAway) {
    if (!std::exchange(_minimised, false)) return;
    // The clock moves first, so that the pause and focus handlers already see the time away.
    Time::SkipUnscaled(secondsAway);
    World::Get().SendPause(false);
    World::Get().SendFocus(true);
}

void Engine::Quit(double secondsAway) {
    if (ThisRun().quitting) return;
    Restore(secondsAway);
    // Set before the components are told, so that IsQuitting is true in their handlers and a
    // nested Quit returns at once.
    ThisRun().quitting = true;
    World::Get().SendQuit();
}

const std::filesystem::path& Application::DataDirectory() {
    return ThisRun().options.dataDirectory;
}

bool Application::IsQuitting() {
    return ThisRun().quitting;
}

bool Application::OpenUrl(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        EngineLog::Warning("Not a web address, so not opened: " + url);
        return false;
    }
    // Without an opener the address is still accepted, and nothing happens.
    if (const auto& open = ThisRun().options.openUrl) open(url);
    return true;
}

int Screen::Width() {
    return ThisRun().options.screenWidth;
}

int Screen::Height() {
    return ThisRun().options.screenHeight;
}

Vec2 Screen::Size() {
    return {Width(), Height()};
}

float Screen::Aspect() {
    return Size().x / Size().y;
}
