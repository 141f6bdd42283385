// One step of the start-up, which the loader runs to its end before it moves the bar.
#pragma once

#include "engine/tasks/Routine.h"

class ILoading {
public:
    virtual ~ILoading() = default;
    virtual Routine Load() = 0;
};
