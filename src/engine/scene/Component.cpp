/*
 * Turns flag changes into callbacks. Refresh compares what the flags ask for with what was last
 * announced in _awake and _live, so calling it again without a change announces nothing. Routines
 * follow the object's activity, not the enabled flag.
 */
#include "engine/scene/Component.h"

#include "engine/platform/EngineLog.h"
#include "engine/scene/World.h"
#include "engine/tasks/RoutineScheduler.h"

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::DestroyComponent() {
    World::Get().Doom(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActiveInHierarchy()) {
        EngineLog::Error(
            fmt::format("{} cannot start a routine: {} is inactive", TypeName(typeid(*this)), _object->Path()));
        return {};
    }
    // Finished routines are dropped here, so the list does not grow with each start.
    std::erase_if(_routines, [](RoutineHandle handle) { return !handle.IsRunning(); });
    // Listed before it runs, since its first stretch may already deactivate the object.
    const RoutineHandle handle = _routines.emplace_back(RoutineScheduler::Get().Add(*this, std::move(routine)));
    RoutineScheduler::Run(handle);
    return handle;
}

void Component::StopAllRoutines() {
    for (const RoutineHandle handle : _routines) handle.Stop();
    _routines.clear();
}

void Component::FixedUpdate() {
    _unwanted |= World::FIXED_UPDATE;
}

void Component::Update() {
    _unwanted |= World::UPDATE;
}

void Component::LateUpdate() {
    _unwanted |= World::LATE_UPDATE;
}

void Component::ReportFailure() const {
    EngineLog::CurrentException(fmt::format("{} on {}", TypeName(typeid(*this)), _object->Path()));
}

void Component::Refresh() {
    const auto isActive = [this] { return !_ended && _object->IsActiveInHierarchy(); };
    // Marked before the call, so a Refresh from inside Awake cannot run it twice.
    if (isActive() && !std::exchange(_awake, true)) Invoke(&Component::Awake);

    // Activity is checked afresh, since Awake may have switched the object off.
    if (const bool live = isActive() && _enabled; live != _live) {
        _live = live;
        if (live) World::Get().Enlist(*this);
        Invoke(live ? &Component::OnEnable : &Component::OnDisable);
    }
    // A disabled component on an active object keeps its routines.
    if (!isActive()) StopAllRoutines();
}
