/*
 * Wraps the call in a routine that waits one frame; an empty function starts nothing.
 */
#include "sdk/CallLater.h"

#include "engine/tasks/Routine.h"

namespace {

Routine CallNextFrame(std::function<void()> call) {
    co_await NextFrame();
    call();
}

}  // namespace

void CallLater(const Tracked* owner, std::function<void()> call) {
    if (call) StartRoutine(owner, CallNextFrame(std::move(call)));
}
