#include "engine/platform/RunScoped.h"

#include <vector>

namespace {
std::vector<void (*)()>& Destructors() {
    static std::vector<void (*)()> destructors;
    return destructors;
}
}  // namespace

void run_scoped::AtEndOfRun(void (*destroy)()) {
    Destructors().push_back(destroy);
}

void run_scoped::EndRun() {
    // A destructor may bring another piece of state back to life; that one goes next.
    while (!Destructors().empty()) {
        const auto destroy = Destructors().back();
        Destructors().pop_back();
        destroy();
    }
}
