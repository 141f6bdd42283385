// Keeps track of whether the device is online by pinging four public DNS resolvers.
#pragma once

#include "engine/scene/Component.h"

class InternetChecker : public Component {
public:
    bool IsInternetAvilable() const { return _isInternetAvailable; }

private:
    void Start() override { StartRoutine(Check()); }
    Routine Check();

    bool _isInternetAvailable = false;
};
