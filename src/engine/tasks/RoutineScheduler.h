// Owns every started routine and resumes those whose wait is over.
#pragma once

#include <memory>
#include <vector>

#include "engine/tasks/Routine.h"

class RoutineScheduler {
public:
    static RoutineScheduler& Get();
    RoutineScheduler();
    ~RoutineScheduler();

    // A routine is started in two steps: Add, then Run up to its first wait.
    RoutineHandle Add(const Tracked& owner, Routine routine);
    static void Run(RoutineHandle handle);

    void ResumeDue() { ResumeAll(false); }
    void ResumeAtEndOfFrame();
    void StopAll();

private:
    void ResumeAll(bool atEndOfFrame);

    std::vector<std::unique_ptr<RunningRoutine>> _routines;
};
