/*
 * Runs coroutines as chains of frames. StartRoutine adds a RunningRoutine to the scheduler's list
 * and runs it to its first wait; after that ResumeAll runs those whose wait is over, once for
 * ordinary waits and once for the end of the frame. Stopping or finishing only marks a routine,
 * and ResumeAtEndOfFrame later frees it, so a coroutine can stop itself while it is executing.
 */
#include "engine/tasks/RoutineScheduler.h"

#include "engine/platform/EngineLog.h"
#include "engine/platform/RunScoped.h"
#include "engine/platform/Time.h"

struct RunningRoutine : Tracked {
    RunningRoutine(const Tracked& owner, Routine routine, RoutineFrame* frame)
        : owner(owner.GetLifetime()), ownerType(typeid(owner)), routine(std::move(routine)), current(frame) {}

    // Besides the owner, the object whose method the current frame is must be alive, if it has
    // one.
    bool IsRunning() const { return !ended && owner.IsAlive() && (!current->receiver || current->receiver->IsAlive()); }

    // Runs to the next wait, stepping into awaited routines and back out of finished ones.
    void Run() {
        // Checked before each resume, since the step just run may have stopped the routine or
        // destroyed its owner.
        while (IsRunning()) {
            current->handle.resume();
            if (current->handle.done()) {
                if (!current->parent) return Finish();
                // The parent is resumed next, and its co_await takes the child's result or
                // rethrows its failure.
                current = current->parent;
            } else if (RoutineFrame* child = std::exchange(current->child, nullptr)) {
                // Clearing child keeps the parent's next suspension from being taken for another
                // nested call.
                child->parent = std::exchange(current, child);
            } else {
                // A wait of 0.5 s begun at 2.0 is due at 2.5, by the clock that its kind selects.
                waitingSince = Time::Frame();
                dueTime = current->wait.seconds +
                          (current->wait.kind == Wait::Kind::RealTime ? Time::UnscaledNow() : Time::Now());
                return;
            }
        }
    }

    bool IsDue(bool atEndOfFrame) {
        const Wait::Kind kind = current->wait.kind;
        if (atEndOfFrame) return kind == Wait::Kind::FrameEnd;
        // Holds every wait but the end of frame for at least one frame. That one is decided above,
        // so it can end in the frame it began.
        if (waitingSince == Time::Frame()) return false;
        // Sixty steps of 1/60 s must add up to a second.
        constexpr double ROUNDING = 1e-6;
        switch (kind) {
            case Wait::Kind::Frame: return true;
            case Wait::Kind::FrameEnd: return false;
            case Wait::Kind::GameTime: return Time::Now() + ROUNDING >= dueTime;
            case Wait::Kind::RealTime: return Time::UnscaledNow() + ROUNDING >= dueTime;
            case Wait::Kind::Condition: return ConditionHolds();
        }
        return false;
    }

    // A condition that throws ends the whole routine here, without resuming any frame.
    bool ConditionHolds() {
        try {
            return current->condition();
        } catch (...) {
            current->failure = std::current_exception();
            Finish();
            return false;
        }
    }

    void Finish() {
        ended = true;
        if (current->failure)
            Guarded("routine of " + TypeName(ownerType), [&] { std::rethrow_exception(current->failure); });
    }

    Lifetime owner;
    // Kept apart from the owner, which may be gone when a failure is reported.
    const std::type_info& ownerType;
    Routine routine;
    // The innermost frame, the one to resume. Its parent links lead back to the frame that routine
    // owns.
    RoutineFrame* current;
    int64_t waitingSince = 0;
    double dueTime = 0;
    bool ended = false;
};

bool RoutineHandle::IsRunning() const {
    return _routine && _routine->IsRunning();
}

void RoutineHandle::Stop() const {
    if (_routine) _routine->ended = true;
}

RoutineHandle StartRoutine(const Tracked* owner, Routine routine) {
    const RoutineHandle handle = RoutineScheduler::Get().Add(*owner, std::move(routine));
    RoutineScheduler::Run(handle);
    return handle;
}

// Defined here because the list's unique_ptrs need RunningRoutine to be a complete type.
RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() = default;

RoutineScheduler& RoutineScheduler::Get() {
    return RunScoped<RoutineScheduler>();
}

RoutineHandle RoutineScheduler::Add(const Tracked& owner, Routine routine) {
    // Read here because Task opens _frame to the scheduler but not to RunningRoutine.
    RoutineFrame* frame = routine._frame;
    RoutineHandle handle;
    handle._routine = _routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine), frame)).get();
    return handle;
}

void RoutineScheduler::Run(RoutineHandle handle) {
    handle._routine->Run();
}

void RoutineScheduler::ResumeAll(bool atEndOfFrame) {
    // By index: a routine may start others.
    for (size_t i = 0, count = _routines.size(); i < count; ++i) {
        // The reference stays good when the vector grows, as the routines themselves are on the
        // heap. New ones lie past count and are left for a later pass.
        RunningRoutine& routine = *_routines[i];
        if (routine.IsRunning() && routine.IsDue(atEndOfFrame)) routine.Run();
    }
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    ResumeAll(true);
    // Frames are freed only here, where none is on the stack, and outside the list, since their locals' destructors
    // may start routines.
    std::vector<std::unique_ptr<RunningRoutine>> ended;
    for (auto& routine : _routines)
        if (!routine->IsRunning()) ended.push_back(std::move(routine));
    // The moved-out entries are null and must leave the list before ended is destroyed at the
    // closing brace.
    if (!ended.empty()) std::erase(_routines, nullptr);
}

// Empties the list before destroying its contents, and repeats in case their destructors start
// more routines.
void RoutineScheduler::StopAll() {
    while (!_routines.empty()) std::exchange(_routines, {});
}
