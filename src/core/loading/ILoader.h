// What start-up reports its progress to.
#pragma once

#include "engine/tasks/Routine.h"

class ILoading;

class ILoader {
public:
    virtual ~ILoader() = default;
    // Runs `target`, if there is one, and then shows `progress`.
    virtual Routine Load(ILoading* target, float progress) = 0;
    // Ends the loading screen; the game shows once this is done.
    virtual Routine Close() = 0;
};

// Stands in when the game scene is started without the loading screen.
class NullLoader : public ILoader {
public:
    Routine Load(ILoading*, float) override { co_await NextFrame(); }
    Routine Close() override { co_return; }
};
