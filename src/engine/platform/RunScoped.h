// State that exists once per run of the game: what stands behind every static facade.
// It is built on first use and destroyed, newest first, when the Engine goes, so one process can run the game twice.
// Main thread only.
#pragma once

#include <memory>
#include <utility>

namespace run_scoped {
template <class T>
inline T* instance = nullptr;

void AtEndOfRun(void (*destroy)());
void EndRun();
}  // namespace run_scoped

// Installs this run's T: an implementation of an interface, or a T that needs arguments.
template <class T, class Implementation>
Implementation& ProvideRunScoped(std::unique_ptr<Implementation> implementation) {
    Implementation& result = *implementation;
    if (T* previous = std::exchange(run_scoped::instance<T>, implementation.release())) {
        delete previous;
    } else {
        run_scoped::AtEndOfRun([] {
            delete run_scoped::instance<T>;
            run_scoped::instance<T> = nullptr;
        });
    }
    return result;
}

// This run's T; a `Default` is built when there is none yet.
template <class T, class Default = T>
T& RunScoped() {
    T* existing = run_scoped::instance<T>;
    return existing ? *existing : ProvideRunScoped<T>(std::make_unique<Default>());
}

// This run's T, if anything has built it.
template <class T>
T* FindRunScoped() {
    return run_scoped::instance<T>;
}
