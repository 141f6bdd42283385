// Runs the tutorial's steps, one at a time, and records each as it ends.
#pragma once

#include <memory>
#include <vector>

#include "progression/tutorial/TutorialHandlers.h"

class TutorialManager {
public:
    void Init();
    void Tick();
    void EndHandler();

private:
    template <class Handler>
    void Add();

    // Those not yet completed. Of two that are due, the later goes first.
    std::vector<std::unique_ptr<ITutorialHandler>> _activeHandlers;
    ITutorialHandler* _currentHandler = nullptr;
};
